#pragma once

#include <memory>

#include "Game/_Dev/CheckPoints/CheckPointSaveData.h"
#include "Game/_Dev/CheckPoints/CheckPointsController.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace Game::Gameplay::CheckPoints {

// The check-point record of game.save over the current gameplay scene's controller (key 47). A
// level without check points keeps -1 whatever the record says.
class CheckPointSaveLoader : public Modules::SaveSystem::SaveLoader<CheckPointSaveData, CheckPointsController> {
protected:
    void SetupData(CheckPointsController& service, const CheckPointSaveData& data) override;
    void SetupByDefault(CheckPointsController& service) override;
    CheckPointSaveData ConvertToData(CheckPointsController& service) override;
    std::shared_ptr<CheckPointsController> GetService() override;
};

} // namespace Game::Gameplay::CheckPoints
