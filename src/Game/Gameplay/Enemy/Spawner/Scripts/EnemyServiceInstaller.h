#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Engine {
class Transform;
}

namespace Game::Gameplay {

// Publishes the scene's enemy service (GameContextAPI.EnemyService) and the wave spawner's parent
// (GameContextAPI.EnemyContainer); added to the context as a system as well, its Init registers
// the enemies already placed in the scene. The service is configured inside the installer.
// Data: "enemyContainer", "enemyService".
class EnemyServiceInstaller : public virtual Corvel::Contexts::IContextInstaller,
                              public virtual Corvel::Contexts::IInitSystem {
public:
    EnemyServiceInstaller() : _enemyService(std::make_shared<EnemyService>()) {}

    void Install(Corvel::Contexts::IContext& context) override;
    void Init(Corvel::Contexts::IContext& context) override;

    const std::shared_ptr<EnemyService>& Service() const noexcept { return _enemyService; }
    std::shared_ptr<Engine::Transform> EnemyContainer() const { return _enemyContainer.lock(); }
    void SetEnemyContainer(const std::shared_ptr<Engine::Transform>& container) { _enemyContainer = container; }

    static void Register(Engine::TypeBuilder<EnemyServiceInstaller> type);

private:
    std::weak_ptr<Engine::Transform> _enemyContainer;
    std::shared_ptr<EnemyService> _enemyService;
};

} // namespace Game::Gameplay
