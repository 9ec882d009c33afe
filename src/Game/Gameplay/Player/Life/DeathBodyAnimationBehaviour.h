#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Chooses the death animation by the body part of the last shot: "Death_Chest" for the body,
// "Death_Legs" for hips and legs, "Death_Common" otherwise or without a shot part; the part of the
// last shot is destroyed. Revival clears the death bools.
class DeathBodyAnimationBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnIsDeadChanged(bool isDead);

    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isDead;
};

} // namespace Game::Gameplay
