#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Notes/NoteService.h"
#include "Game/Meta/Notes/NoteView.h"
#include "Plugins/Corvel/Context/Systems/IDisposeSystem.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Game::Meta {

// Unlocks and shows notes (game context key 60, also an init and dispose system): the reading
// screen pauses the game; closing it raises OnNoteReaded with the note's id.
class NoteController : public virtual Corvel::Contexts::IInitSystem, public virtual Corvel::Contexts::IDisposeSystem {
public:
    ~NoteController() override;

    Engine::Signal<std::string> OnNoteReaded;

    const std::shared_ptr<Meta::NoteService>& NoteService() const noexcept { return _noteService; }
    const std::string& NoteId() const noexcept { return _noteId; }

    void Init(Corvel::Contexts::IContext& context) override;
    void Dispose(Corvel::Contexts::IContext& context) override;

    // Unlocks it (when it is not yet) and shows it.
    void UnlockNote(const std::shared_ptr<NoteConfig>& config);
    void ShowNote(const std::shared_ptr<NoteConfig>& config);
    void HideNote();
    void OnCloseButtonClicked() { HideNote(); }

    // Wiring done in code instead of the scene data.
    void SetNoteService(std::shared_ptr<Meta::NoteService> service) { _noteService = std::move(service); }
    void SetNoteView(const std::shared_ptr<NoteView>& view) { _noteView = view; }

    static void Register(Engine::TypeBuilder<NoteController> type);

private:
    void Unsubscribe();

    std::shared_ptr<Meta::NoteService> _noteService = std::make_shared<Meta::NoteService>();
    std::weak_ptr<NoteView> _noteView;
    std::string _noteId;
    std::weak_ptr<Modules::BaseUI::BaseButton> _subscribedButton;
    Engine::Action<> _onClose;
};

} // namespace Game::Meta
