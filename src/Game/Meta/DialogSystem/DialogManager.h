#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/DialogSystem/AllCharactersDialogsDataConfig.h"
#include "Game/Meta/DialogSystem/DialogData.h"
#include "Game/Meta/DialogSystem/DialogView.h"

namespace Game::Meta {

// Plays dialogs written in the dialog text format of the localisation table: a blocking
// "Dialog" panel that takes the player's control, or a running "AutoDialog" panel. One per
// scene; it remembers which dialogs have closed while the scene lives.
class DialogManager : public Engine::Component {
public:
    static constexpr const char* FINE = "Fine";

    // The manager created last, or null.
    static std::shared_ptr<DialogManager> Instance();

    Engine::Signal<std::string> OnDialogStart;
    Engine::Signal<std::string> OnDialogEnd;

    void StartDialog(const std::string& localizationKey);
    void NextPhrase();
    void CloseDialog();
    bool IsDialogShowed(const std::string& dialogKey) const;
    bool IsDialogOpen() const noexcept { return _currentDialogView != nullptr; }
    const std::string& DialogLocalizationKey() const noexcept { return _dialog_LocalizationKey; }
    const DialogData& CurrentDialogData() const noexcept { return _dialogData; }

    // Reads the text of the key into the record; "Fine", or the error message (the record then
    // stays empty).
    static std::string TryParseDialog(const std::string& localizationKey, const AllCharactersDialogsDataConfig& characters,
                                      DialogData& dialogData);
    // Logs and returns the parse error message with the buffer and the 1-based position.
    static std::string SetError(const std::string& localizationKey, const std::string& error, const std::string& buffer,
                                int position);

    // Wiring done in code instead of the scene data.
    void SetCharacters(std::shared_ptr<AllCharactersDialogsDataConfig> characters) { _allCharactersDialogsDataConfig = std::move(characters); }
    void SetDialogViews(const std::shared_ptr<DialogView>& dialogView, const std::shared_ptr<DialogView>& autoDialogView) {
        _dialogView = dialogView;
        _autoDialogView = autoDialogView;
    }

    static void Register(Engine::TypeBuilder<DialogManager> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool TakesControl() const { return _dialogData.DialogType != "AutoDialog"; }

    std::shared_ptr<AllCharactersDialogsDataConfig> _allCharactersDialogsDataConfig;
    std::weak_ptr<DialogView> _dialogView;
    std::weak_ptr<DialogView> _autoDialogView;
    std::shared_ptr<DialogView> _currentDialogView;
    DialogData _dialogData;
    int _currentPhraseIndex = 0;
    std::vector<std::string> _showedDialogs;
    std::string _dialog_LocalizationKey;
};

} // namespace Game::Meta
