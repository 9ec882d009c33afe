#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Tries the normal death: delay seconds after a jump ends, logs "Dead" and kills the enemy.
// Data: "delay" (0.5).
class Debug_NotJumpDeathBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<Debug_NotJumpDeathBehaviour> type) {
        type.Field("delay", &Debug_NotJumpDeathBehaviour::_delay);
    }

private:
    void OnJumpingChanged(bool isJumping);

    float _delay = 0.5f;
    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
