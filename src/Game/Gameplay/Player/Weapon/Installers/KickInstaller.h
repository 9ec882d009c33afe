/*
 * Declares the data an entity is given for a kick and registers each piece under a string name, so
 * that it can be filled from data before Install runs. The tunable values are shared reactive
 * objects created with the installer, while the point is only observed and the behaviour has no
 * default.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/LayerMask.h"
#include "Game/Gameplay/Player/Weapon/Installers/AndExpressionInstaller.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Gameplay {

// The kick's point, force, radius, mask, condition and behaviour.
class KickInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<KickInstaller> type) {
        type.Field("forcePoint", &KickInstaller::_forcePoint)
            .Field("force", &KickInstaller::_force)
            .Field("radius", &KickInstaller::_radius)
            .Field("layerMask", &KickInstaller::_layerMask)
            .Field("isKicking", &KickInstaller::_isKicking)
            .Field("canKick", &KickInstaller::_canKick)
            .Field("kickBehaviour", &KickInstaller::_kickBehaviour);
    }

    // Held weakly, so the installer does not keep the transform alive; it has to be locked before
    // use and yields null once the transform is gone.
    std::weak_ptr<Engine::Transform> _forcePoint;
    // Each new installer allocates its own object, but copying an installer copies the pointer, so
    // both copies would then see the same force.
    std::shared_ptr<Corvel::Elements::ReactiveFloat> _force = std::make_shared<Corvel::Elements::ReactiveFloat>(5.0f);
    std::shared_ptr<Corvel::Elements::ReactiveFloat> _radius = std::make_shared<Corvel::Elements::ReactiveFloat>(1.6f);
    Engine::LayerMask _layerMask;
    std::shared_ptr<Corvel::Elements::ReactiveBool> _isKicking = std::make_shared<Corvel::Elements::ReactiveBool>(false);
    std::shared_ptr<AndExpressionInstaller> _canKick = std::make_shared<AndExpressionInstaller>();
    // Stays null until data supplies a behaviour, unlike the members above that start with an
    // object.
    std::shared_ptr<Corvel::Entities::IEntityBehaviour> _kickBehaviour;
};

} // namespace Game::Gameplay
