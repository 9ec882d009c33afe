#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Vector3.h"
#include "Game/Gameplay/Player/Weapon/GunSetupBehaviour.h"
#include "Game/Gameplay/Player/Weapon/Installers/AndExpressionInstaller.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// The hero's side of its gun: the hand and aim transforms, the weapon it holds, its masks, the
// aim and shoot conditions (both off while the weapon is disabled) and the gun set-up.
class GunEntityInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<GunEntityInstaller> type) {
        type.Field("gunAimTransform", &GunEntityInstaller::_gunAimTransform)
            .Field("gunContainer", &GunEntityInstaller::_gunContainer)
            .Field("gunSetupBehaviour", &GunEntityInstaller::_gunSetupBehaviour)
            .Field("weapon", &GunEntityInstaller::_weapon)
            .Field("initGunPosition", &GunEntityInstaller::_initGunPosition)
            .Field("aimMask", &GunEntityInstaller::_aimMask)
            .Field("attackMask", &GunEntityInstaller::_attackMask)
            .Field("canShoot", &GunEntityInstaller::_canShoot);
    }

    std::weak_ptr<Engine::Transform> _gunAimTransform;
    std::weak_ptr<Engine::Transform> _gunContainer;
    std::shared_ptr<GunSetupBehaviour> _gunSetupBehaviour = std::make_shared<GunSetupBehaviour>();
    std::weak_ptr<Corvel::Entities::SceneEntity> _weapon;
    Engine::Vector3 _initGunPosition;
    Engine::LayerMask _aimMask;
    Engine::LayerMask _attackMask;
    std::shared_ptr<AndExpressionInstaller> _canShoot = std::make_shared<AndExpressionInstaller>();
};

} // namespace Game::Gameplay
