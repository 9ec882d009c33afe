#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/LayerMask.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Max's field: when the cooldown is over, shows the field visual for the ability duration and
// stuns every enemy in the radius (renewing a running stun), with sparks on its anchors.
// Data: "electricExplosion", "electricAreaToEnemy".
class ElectricFieldAbilityBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    // At most this many colliders are looked at by the field.
    static constexpr int FIELD_COLLIDERS_COUNT = 20;

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<ElectricFieldAbilityBehaviour> type) {
        type.Field("electricExplosion", &ElectricFieldAbilityBehaviour::_electricExplosion)
            .Field("electricAreaToEnemy", &ElectricFieldAbilityBehaviour::_electricAreaToEnemy);
    }

    std::shared_ptr<Engine::ObjectTemplate> _electricExplosion;
    std::shared_ptr<Engine::ObjectTemplate> _electricAreaToEnemy;

private:
    void OnAbility();
    void Stun(Corvel::Entities::IEntity& enemy, float duration);

    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _damagePerSecond;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _radius;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _duration;
    std::shared_ptr<Engine::Transform> _root;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::LayerMask>> _layerMask;
    std::shared_ptr<Corvel::Elements::Timer> _abilityReloadTimer;
    std::shared_ptr<Corvel::Elements::IEvent<>> _abilityAction;
    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
