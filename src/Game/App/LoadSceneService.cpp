#include "Game/App/LoadSceneService.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/App/SceneType.h"
#include "Game/Codegen/Context/AppContextAPI.h"

namespace App {

static const Engine::TypeRegistration<LoadSceneService> s_type{"App::LoadSceneService"};

void LoadSceneService::Register(Engine::TypeBuilder<LoadSceneService> type) {
    type.Property("LastSceneIndex", &LoadSceneService::LastSceneIndex, &LoadSceneService::SetLastSceneIndex);
}

void LoadSceneService::Init(Corvel::Contexts::IContext& context) {
    _appLoader = Corvel::Contexts::AppContextAPI::GetAppLoader(context);
}

int LoadSceneService::GetCurrentSceneIndex() {
    const auto scene = Engine::SceneManager::GetActiveScene();
    return scene ? scene->BuildIndex() : -1;
}

bool LoadSceneService::IsCampScene() { return GetCurrentSceneIndex() == static_cast<int>(SceneType::Camp); }

bool LoadSceneService::IsFirstGameScene() { return GetCurrentSceneIndex() == static_cast<int>(SceneType::Evacuation); }

void LoadSceneService::ActivateLoadedOperation() {
    if (_loadSceneOperation && !_loadSceneOperation->AllowSceneActivation())
        _loadSceneOperation->SetAllowSceneActivation(true);
}

} // namespace App
