/*
 * Declares a behaviour that eases an arm solver's weight up while the hero aims and back to 0
 * afterwards. Init fetches the aiming flag, and OnUpdate reads it each frame to choose the target.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Engine::Animation {
class LimbSolver2D;
}

namespace Game::Gameplay {

// Blends the arm solver's weight a fixed share per frame toward its aiming weight (0 when not
// aiming). Data: "ccdSolver", "rate", "targetValue".
class AimLimbSolverBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityUpdate {
public:
    AimLimbSolverBehaviour() = default;
    // For building from code: the rate and target keep their defaults unless SetAimRate is called.
    explicit AimLimbSolverBehaviour(const std::shared_ptr<Engine::Animation::LimbSolver2D>& solver) : _ccdSolver(solver) {}

    void Init(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

    float Rate() const noexcept { return _rate; }
    void SetAimRate(float rate) noexcept { _rate = rate; }

    static void Register(Engine::TypeBuilder<AimLimbSolverBehaviour> type);

private:
    std::weak_ptr<Engine::Animation::LimbSolver2D> _ccdSolver;
    // Share of the remaining gap closed per frame: from 0 toward 0.6, a rate of 0.2 gives 0.12,
    // then 0.216.
    float _rate = 0.2f;
    float _targetValue = 0.6f;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isAiming;
};

} // namespace Game::Gameplay
