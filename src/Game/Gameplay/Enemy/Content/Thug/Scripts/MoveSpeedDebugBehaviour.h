#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Logs "Speed changed = {0}" on every change of MoveSpeed.
class MoveSpeedDebugBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

private:
    void OnMoveSpeedChanged(float speed);
};

} // namespace Game::Gameplay
