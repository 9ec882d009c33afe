#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// An enemy killed while gripping a wall slides straight down to the ground below it (else to its
// last jump position, else it stays where it is) at 0.25 s per metre, then stands grounded.
class GripDeathBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

private:
    void OnDeadChanged(bool isDead);

    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
