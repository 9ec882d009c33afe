/*
 * Moves the saved scene index between GameInfoSaveData and the app context's LoadSceneService.
 * Loading checks the index against the build's scene list, while saving takes it from the active
 * scene and not from the service.
 */
#include "Game/App/GameInfoSaveLoader.h"

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/App/AppContext.h"
#include "Game/App/LoadSceneService.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Utils/P.h"

namespace App {

static const Engine::TypeRegistration<GameInfoSaveData> s_type{"App::GameInfoSaveData", [](auto type) {
    type.Field("IsGameStarted", &GameInfoSaveData::IsGameStarted);
    type.Field("SceneIndex", &GameInfoSaveData::SceneIndex);
}};

void GameInfoSaveLoader::SetupData(LoadSceneService& service, const GameInfoSaveData& data) {
    const int count = Engine::SceneManager::SceneCountInBuildSettings();
    int index = data.SceneIndex;
    // In a build of 5 scenes a saved 5 is outside 0 to 4, so the service gets 0.
    if (index < 0 || index > count - 1) {
        Game::P::LogWarning(fmt::format("Saved SceneIndex={0} out of range [0…{1}]. Fallback to 0.", index, count - 1));
        index = FALLBACK_SCENE_INDEX;
    }
    service.SetLastSceneIndex(index);
}

GameInfoSaveData GameInfoSaveLoader::ConvertToData(LoadSceneService&) {
    auto scene = Engine::SceneManager::GetActiveScene();
    const int index = scene ? scene->BuildIndex() : -1;
    // Scene indices 0 and 1 do not count as a started game; 2 gives {true, 2}. Without an active
    // scene the record is {false, -1}, and loading that takes the fallback.
    return GameInfoSaveData{index > 1, index};
}

std::shared_ptr<LoadSceneService> GameInfoSaveLoader::GetService() {
    std::shared_ptr<AppContext> context = AppContext::Instance();
    if (!context) return nullptr;
    return Corvel::Contexts::AppContextAPI::GetLoadSceneService(*context);
}

} // namespace App
