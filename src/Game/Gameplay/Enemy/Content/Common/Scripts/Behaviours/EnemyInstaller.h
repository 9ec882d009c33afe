#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Life/EntityType.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Gameplay {

// Listed in every enemy template: the species, the pause flag, the despawn on death and the
// auto-aim point. Data: "entityType", "autoAimTransformInstaller" (a Transform_Installer).
class EnemyInstaller : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    void SetEntityType(EntityType type) { _entityType = type; }
    void SetAutoAimTransformInstaller(std::shared_ptr<Corvel::Entities::ValueEntityInstaller<Engine::Transform>> installer) {
        _autoAimTransformInstaller = std::move(installer);
    }

    static void Register(Engine::TypeBuilder<EnemyInstaller> type) {
        type.Field("entityType", &EnemyInstaller::_entityType)
            .Field("autoAimTransformInstaller", &EnemyInstaller::_autoAimTransformInstaller);
    }

private:
    EntityType _entityType = EntityType::None;
    std::shared_ptr<Corvel::Entities::ValueEntityInstaller<Engine::Transform>> _autoAimTransformInstaller;
};

} // namespace Game::Gameplay
