#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Tries a push in mid-jump: delay seconds after a jump starts, logs "Push" and pushes the enemy
// along world right x force. Data: "delay" (0.5), "force" (1).
class Debug_JumpPushBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<Debug_JumpPushBehaviour> type) {
        type.Field("delay", &Debug_JumpPushBehaviour::_delay)
            .Field("force", &Debug_JumpPushBehaviour::_force);
    }

private:
    void OnJumpingChanged(bool isJumping);

    float _delay = 0.5f;
    float _force = 1.0f;
    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
