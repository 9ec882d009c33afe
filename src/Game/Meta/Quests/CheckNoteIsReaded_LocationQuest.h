/*
 * Declares the note quest, whose weak controller pointer and stored callback carry the
 * subscription from OnStart to OnComplete.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Delegate.h"
#include "Game/Meta/Notes/NoteController.h"
#include "Game/Meta/Quests/CheckNoteIsReaded_LocationQuestConfig.h"
#include "Game/Meta/Quests/LocationQuest.h"

namespace Game::Meta {

// Waits for a note to be read on its reading screen.
class CheckNoteIsReaded_LocationQuest : public LocationQuest {
public:
    explicit CheckNoteIsReaded_LocationQuest(std::shared_ptr<CheckNoteIsReaded_LocationQuestConfig> config);

    // No lookup is needed beforehand: OnStart finds the controller itself and copes with its
    // absence.
    bool CanCompleteQuest() override { return true; }

protected:
    void OnStart() override;
    void OnComplete() override;

private:
    void OnNoteRead(std::string noteId);

    std::shared_ptr<CheckNoteIsReaded_LocationQuestConfig> _config;
    // Weak, so the quest doesn't keep the controller alive; once expired, there is nothing to
    // unsubscribe from.
    std::weak_ptr<NoteController> _noteController;
    Engine::Action<std::string> _onNoteRead;
};

} // namespace Game::Meta
