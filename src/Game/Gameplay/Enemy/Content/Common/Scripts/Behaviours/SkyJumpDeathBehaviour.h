#pragma once

#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// An enemy killed in a sky jump stops flying and falls back to where its jump started.
class SkyJumpDeathBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

private:
    void OnDeadChanged(bool isDead);

    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
