/*
 * Declares a behaviour that changes the hero's top speed when the aiming flag changes, with no
 * per-frame work. Init subscribes to the flag and Dispose must undo that before the behaviour goes
 * away.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The hero walks at its initial top speed divided by the multiplier while aiming.
// Data: "decelerationMultiplier".
class AimMaxSpeedBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<AimMaxSpeedBehaviour> type);

private:
    void OnAimingChanged(bool isAiming);

    // Used as a divisor, so data must keep it non-zero: with 2, an initial speed of 6 becomes 3.
    float _decelerationMultiplier = 2.0f;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _maxSpeed;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _initMaxSpeed;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isAiming;
};

} // namespace Game::Gameplay
