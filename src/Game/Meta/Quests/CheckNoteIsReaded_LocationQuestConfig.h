#pragma once

#include <memory>

#include "Game/Meta/Notes/NoteConfig.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"

namespace Game::Meta {

// Completes when the note is read (or is unlocked already when the quest starts).
class CheckNoteIsReaded_LocationQuestConfig : public LocationQuestConfig {
public:
    std::shared_ptr<NoteConfig> Note;

    std::shared_ptr<LocationQuest> CreateQuest() override;

    static void Register(Engine::TypeBuilder<CheckNoteIsReaded_LocationQuestConfig> type);
};

} // namespace Game::Meta
