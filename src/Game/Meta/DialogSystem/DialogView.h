#pragma once

#include <memory>
#include <string>

#include "Engine/Tasks/Routine.h"
#include "Engine/Tasks/WaitForSeconds.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/DialogSystem/PhraseData.h"
#include "Modules/BaseUI/CanvasGroupUIView.h"

namespace Game::Meta {

// A dialog panel: portrait, name and phrase, typed letter by letter and advanced by itself when
// the scene says so. Its buttons act on the scene's dialog manager.
class DialogView : public Modules::BaseUI::CanvasGroupUIView {
public:
    // Builds the per-letter wait once; later changes of the typing time have no effect.
    void Init();
    void SetPhrase(const PhraseData& phrase);

    void NextPhrase_Button();
    void SkipDialog_Button();

    bool IsTyping() const noexcept { return _isTyping; }
    const std::string& Phrase() const noexcept { return _phrase; }

    // Wiring and settings done in code instead of the scene data.
    void SetAvatarImage(const std::shared_ptr<Engine::UI::Image>& image) { _avatarImage = image; }
    void SetTransmitterAvatarImage(const std::shared_ptr<Engine::UI::Image>& image) { _transmitterAvatarImage = image; }
    void SetTransmitterView(const std::shared_ptr<Modules::BaseUI::BaseUIView>& view) { _transmitterView = view; }
    void SetNameText(const std::shared_ptr<Engine::UI::Text>& text) { _nameText = text; }
    void SetPhraseText(const std::shared_ptr<Engine::UI::Text>& text) { _phraseText = text; }
    void SetTyping(bool typing, float typingTime) noexcept {
        _typing = typing;
        _typingTime = typingTime;
    }
    void SetAutoScroll(bool autoScroll, float delayPerCharacter, float delayAfterPhrase) noexcept {
        _autoScroll = autoScroll;
        _delayPerCharacter = delayPerCharacter;
        _delayAfterPhrase = delayAfterPhrase;
    }

    static void Register(Engine::TypeBuilder<DialogView> type);

private:
    Engine::Routine Typing();
    Engine::Routine AutoScroll();
    void StartAutoScroll();
    void StopAutoScroll();
    void StopTyping();
    void ShowWholePhrase();

    std::weak_ptr<Engine::UI::Image> _avatarImage;
    std::weak_ptr<Engine::UI::Image> _transmitterAvatarImage;
    std::weak_ptr<Modules::BaseUI::BaseUIView> _transmitterView;
    std::weak_ptr<Engine::UI::Text> _nameText;
    std::weak_ptr<Engine::UI::Text> _phraseText;
    std::string _phrase;
    bool _typing = false;
    float _typingTime = 0.05f;
    bool _isTyping = false;
    std::unique_ptr<Engine::WaitForSeconds> _typingWait;
    bool _autoScroll = false;
    float _delayPerCharacter = 0.05f;
    float _delayAfterPhrase = 1.0f;
    Engine::RoutineHandle _typingRoutine;
    Engine::RoutineHandle _autoScrollRoutine;
};

} // namespace Game::Meta
