#pragma once

#include <memory>

#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/DialogSystem/CampDialogsSaveData.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace Game::Meta {

// The camp-dialog record of game.save over the current scene's controller (game key 34).
class CampDialogDataSaveLoader : public Modules::SaveSystem::SaveLoader<CampDialogsSaveData, CampDialogsController> {
protected:
    void SetupData(CampDialogsController& controller, const CampDialogsSaveData& data) override;
    CampDialogsSaveData ConvertToData(CampDialogsController& controller) override;
    std::shared_ptr<CampDialogsController> GetService() override;
};

} // namespace Game::Meta
