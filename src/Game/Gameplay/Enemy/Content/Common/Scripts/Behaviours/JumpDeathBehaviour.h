#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// An enemy killed in mid-jump falls under gravity to the ground below it (else to its last jump
// position, else where it is), then is grounded and no longer jumping.
class JumpDeathBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

private:
    void OnDeadChanged(bool isDead);

    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
