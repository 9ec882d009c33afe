#pragma once

#include <memory>

#include "Game/Meta/Notes/NoteController.h"
#include "Game/Meta/Notes/NotesSaveData.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace Game::Meta {

// The notes record of game.save over the current scene's note controller (game key 60).
class NotesSaveLoader : public Modules::SaveSystem::SaveLoader<NotesSaveData, NoteController> {
protected:
    void SetupData(NoteController& controller, const NotesSaveData& data) override;
    NotesSaveData ConvertToData(NoteController& controller) override;
    std::shared_ptr<NoteController> GetService() override;
};

} // namespace Game::Meta
