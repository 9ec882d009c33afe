#pragma once

#include "Game/App/GameInfoSaveData.h"
#include "Game/App/LoadSceneService.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace App {

// The game-info record of game.save over the app context's scene service (key 18).
class GameInfoSaveLoader : public Modules::SaveSystem::SaveLoader<GameInfoSaveData, LoadSceneService> {
public:
    // The index kept when the saved one is not a scene of the build; the warning names it.
    static constexpr int FALLBACK_SCENE_INDEX = 0;

protected:
    void SetupData(LoadSceneService& service, const GameInfoSaveData& data) override;
    GameInfoSaveData ConvertToData(LoadSceneService& service) override;
    std::shared_ptr<LoadSceneService> GetService() override;
};

} // namespace App
