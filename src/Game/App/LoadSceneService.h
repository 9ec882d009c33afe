#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Scene/AsyncOperation.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace App {

class AppLoader;

// The one way other code changes scene: six loading pipelines run through the app loader with
// the loading screen. Lives in the app context (key 18) as a value and a system.
class LoadSceneService : public virtual Corvel::Contexts::IInitSystem {
public:
    // Resolves the app loader (key 7) from the context.
    void Init(Corvel::Contexts::IContext& context) override;

    // The build index of the engine's active scene (-1 without one).
    static int GetCurrentSceneIndex();
    static bool IsCampScene();
    static bool IsFirstGameScene();

    // Holds a load whose activation ActivateLoadedOperation may release later.
    void SetLoadOperation(std::shared_ptr<Engine::AsyncOperation> operation) { _loadSceneOperation = std::move(operation); }
    // Allows a held operation to activate; nothing without one or when it is allowed already.
    void ActivateLoadedOperation();

    // The build index of the scene the loaded game was saved in (set from the game-info record;
    // nothing reads it).
    int LastSceneIndex() const noexcept { return _lastSceneIndex; }
    void SetLastSceneIndex(int index) noexcept { _lastSceneIndex = index; }

    const std::shared_ptr<AppLoader>& Loader() const noexcept { return _appLoader; }

    static void Register(Engine::TypeBuilder<LoadSceneService> type);

private:
    int _lastSceneIndex = -1;
    std::shared_ptr<AppLoader> _appLoader;
    std::shared_ptr<Engine::AsyncOperation> _loadSceneOperation;
};

} // namespace App
