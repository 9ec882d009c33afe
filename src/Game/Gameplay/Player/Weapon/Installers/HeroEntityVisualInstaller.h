/*
 * Connects a hero entity to the objects that draw and animate it. Scene components are held weakly
 * and locked during Install, while the behaviours are held by shared pointers and may be left
 * empty. The values and behaviours are interleaved: the arm solvers are in place before the aim
 * behaviours are added, but after the palm and death behaviours.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/LimbSolver2D.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityBehaviour.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Gameplay {

// A hero's animators, dispatchers, effect anchors and arm solvers with the visual behaviours
// configured on it.
class HeroEntityVisualInstaller final : public Corvel::Entities::SceneEntityInstallerBase {
public:
    using BehaviourPtr = std::shared_ptr<Corvel::Entities::IEntityBehaviour>;

    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<HeroEntityVisualInstaller> type) {
        type.Field("heroAnimator", &HeroEntityVisualInstaller::_heroAnimator)
            .Field("heroAnimatorDispatcher", &HeroEntityVisualInstaller::_heroAnimatorDispatcher)
            .Field("VFXTransforms", &HeroEntityVisualInstaller::_VFXTransforms)
            .Field("gunAnimator", &HeroEntityVisualInstaller::_gunAnimator)
            .Field("gunAnimatorDispatcher", &HeroEntityVisualInstaller::_gunAnimatorDispatcher)
            .Field("leftPalmRenderBehaviour", &HeroEntityVisualInstaller::_leftPalmRenderBehaviour)
            .Field("rightPalmRenderBehaviour", &HeroEntityVisualInstaller::_rightPalmRenderBehaviour)
            .Field("playerDeathBehaviour", &HeroEntityVisualInstaller::_playerDeathBehaviour)
            .Field("leftHandSolver", &HeroEntityVisualInstaller::_leftHandSolver)
            .Field("rightHandSolver", &HeroEntityVisualInstaller::_rightHandSolver)
            .Field("aimLimbSolverBehaviour", &HeroEntityVisualInstaller::_aimLimbSolverBehaviour)
            .Field("aimLineRenderingBehaviour", &HeroEntityVisualInstaller::_aimLineRenderingBehaviour);
    }

    // Weak references to animators and dispatchers do not keep these components alive. If one is
    // unset or expired, Install still makes the matching Add call, with a null pointer.
    std::weak_ptr<Engine::Animation::Animator> _heroAnimator;
    std::weak_ptr<AnimatorDispatcher> _heroAnimatorDispatcher;
    // Effect anchors, addressed by position in the list. An expired anchor becomes a null entry
    // during Install, so the indexes of the others do not shift.
    std::vector<std::weak_ptr<Engine::Transform>> _VFXTransforms;
    std::weak_ptr<Engine::Animation::Animator> _gunAnimator;
    std::weak_ptr<AnimatorDispatcher> _gunAnimatorDispatcher;
    // The behaviour pointers have no default objects; an empty one means the hero goes without
    // that behaviour.
    BehaviourPtr _leftPalmRenderBehaviour;
    BehaviourPtr _rightPalmRenderBehaviour;
    BehaviourPtr _playerDeathBehaviour;
    // Both solvers are added before _aimLimbSolverBehaviour, so they are already on the entity
    // when that behaviour arrives.
    std::weak_ptr<Engine::Animation::LimbSolver2D> _leftHandSolver;
    std::weak_ptr<Engine::Animation::LimbSolver2D> _rightHandSolver;
    BehaviourPtr _aimLimbSolverBehaviour;
    BehaviourPtr _aimLineRenderingBehaviour;
};

} // namespace Game::Gameplay
