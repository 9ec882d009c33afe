#pragma once

#include "Game/Gameplay/Player/Life/BodyType.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Enemy {

// Both legs shot off switch the animator's "IsLegsInjured" on; the flags are never cleared.
class Infected_LegsInjuredBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                            public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnBodyTypeDestroyed(Game::Gameplay::BodyType bodyType);

    bool _leftLegDestroy = false;
    bool _rightLegDestroy = false;
    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Enemy
