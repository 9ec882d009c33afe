#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Life/TriggerSensor.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Whatever entity's collider enters the dash trigger (no tag or kind filter) takes the melee damage
// (source None, type Default) and is pushed away from the Thug with its force. Data: "triggerSensor".
class TriggerDashBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<TriggerDashBehaviour> type) {
        type.Field("triggerSensor", &TriggerDashBehaviour::_triggerSensor);
    }

private:
    void OnEntered(const std::shared_ptr<Engine::Physics::Collider>& collider);

    std::weak_ptr<TriggerSensor> _triggerSensor;
    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
