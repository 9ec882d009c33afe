/*
 * Completes a quest when one configured note is read. OnStart completes at once if the note is
 * already unlocked; otherwise it subscribes to the note controller, and OnNoteRead filters the
 * reported ids until the right one arrives. OnComplete ends the subscription if one was made.
 */
#include "Game/Meta/Quests/CheckNoteIsReaded_LocationQuest.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Meta/Notes/NoteController.h"
#include "Game/Meta/Quests/QuestCallbacks.h"
#include "Game/Meta/Quests/QuestSceneContext.h"

namespace Game::Meta {

static const Engine::TypeRegistration<CheckNoteIsReaded_LocationQuestConfig> s_type{"Game::Meta::CheckNoteIsReaded_LocationQuestConfig"};

void CheckNoteIsReaded_LocationQuestConfig::Register(Engine::TypeBuilder<CheckNoteIsReaded_LocationQuestConfig> type) {
    type.Base<LocationQuestConfig>().Field("Note", &CheckNoteIsReaded_LocationQuestConfig::Note);
}

std::shared_ptr<LocationQuest> CheckNoteIsReaded_LocationQuestConfig::CreateQuest() {
    return std::make_shared<CheckNoteIsReaded_LocationQuest>(SelfAs<CheckNoteIsReaded_LocationQuestConfig>());
}

CheckNoteIsReaded_LocationQuest::CheckNoteIsReaded_LocationQuest(std::shared_ptr<CheckNoteIsReaded_LocationQuestConfig> config)
    : LocationQuest(config), _config(std::move(config)) {}

void CheckNoteIsReaded_LocationQuest::OnStart() {
    LocationQuest::OnStart();
    const auto context = QuestSceneContext::Current();
    const auto notes = context ? Corvel::Contexts::GameContextAPI::GetNoteController(*context) : nullptr;
    // OnNoteRead uses the note without a null check and relies on this return: no subscription is
    // made without a note.
    if (!notes || !_config->Note) return;
    // Tested before subscribing, so a quest finished here has an empty callback and OnComplete has
    // nothing to unsubscribe.
    if (notes->NoteService() && notes->NoteService()->IsNoteUnlocked(_config->Note->Id)) {
        TryComplete();
        return;
    }
    _noteController = notes;
    _onNoteRead = WeakQuestCallback<&CheckNoteIsReaded_LocationQuest::OnNoteRead>(
        std::static_pointer_cast<CheckNoteIsReaded_LocationQuest>(Self()));
    notes->OnNoteReaded.Subscribe(_onNoteRead);
}

// A quest completed another way stops listening too.
void CheckNoteIsReaded_LocationQuest::OnComplete() {
    LocationQuest::OnComplete();
    if (const auto notes = _noteController.lock(); notes && _onNoteRead) notes->OnNoteReaded.Unsubscribe(_onNoteRead);
    // Cleared even when the controller is already gone, so a repeated call finds nothing to do.
    _noteController.reset();
    _onNoteRead = nullptr;
}

void CheckNoteIsReaded_LocationQuest::OnNoteRead(std::string noteId) {
    // Other notes are ignored and the subscription stays in place for the next one.
    if (noteId != _config->Note->Id) return;
    TryComplete();
}

} // namespace Game::Meta
