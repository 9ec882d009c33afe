/*
 * Runs the enemy's scream at a target on another level and answers the height and arrival
 * questions a behaviour tree asks. The scream node checks the animator and the cooldown, sets the
 * animator parameters, restarts the cooldown and leaves a tween to switch "IsScreaming" off later.
 * The two height predicates share TryGetHeights, so they treat a missing target alike, and the
 * arrival predicate reads only the nav agent.
 */
#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Codegen/AggressiveAPI.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Scream/HighOrLowerScreamNode.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Scream/HighOrLowerScreamNode_Asset.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Scream/IsDestinationReached.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Scream/IsTargetHigher_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Scream/IsTargetLower_Predicate.h"
#include "Game/Utils/P.h"
#include "Modules/Extensions/TweenUseCases.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"

namespace Game::Gameplay {

using Corvel::Entities::EntityPtr;
using Corvel::Entities::IEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;
using State = Corvel::Extensions::EntityBehaviourNode::State;

namespace {

constexpr int SCREAM_HIGH_INDEX = Engine::Animation::Animator::StringToHash("ScreamHighIndex");
constexpr int SCREAM_LOW_INDEX = Engine::Animation::Animator::StringToHash("ScreamLowIndex");
constexpr int IS_SCREAMING = Engine::Animation::Animator::StringToHash("IsScreaming");
constexpr int IS_SCREAM_HIGH = Engine::Animation::Animator::StringToHash("IsScreamHigh");

// The heights of the enemy and its target; false without a target or a transform.
bool TryGetHeights(const EntityPtr& entity, float& own, float& target) {
    // The outputs are written only once everything has been found, so a caller may use them only
    // after a true result.
    if (!entity) return false;
    auto targetVariable = AIAPI::GetTargetEntity(*entity);
    const auto targetEntity = targetVariable ? targetVariable->Value() : nullptr;
    if (!targetEntity) return false;
    auto ownTransform = CoreAPI::GetTransform(*entity);
    auto targetTransform = CoreAPI::GetTransform(*targetEntity);
    if (!ownTransform || !targetTransform) return false;
    own = ownTransform->Position().y;
    target = targetTransform->Position().y;
    return true;
}

} // namespace

// --- HighOrLowerScreamNode

HighOrLowerScreamNode::HighOrLowerScreamNode(std::string name, bool isHigh, int count)
    : EntityBehaviourNode(std::move(name)),
      _count(count),
      _isHigh(isHigh),
      _end(std::make_shared<ScreamEnd>()),
      _onScreamEnd(Engine::Action<>::Bind<&ScreamEnd::Run>(_end)),
      _screamEndRoom(Engine::Tweens::Reserve(1)) {}

void HighOrLowerScreamNode::ScreamEnd::Run() {
    // The animator is held weakly, so an end that comes after it is gone does nothing.
    if (auto live = animator.lock()) live->SetBool(IS_SCREAMING, false);
}

// Succeeds in the same update that starts the scream; the tree does not wait for the clip, and the
// tween finishes the job.
State HighOrLowerScreamNode::OnUpdate(IEntity& source, float) {
    auto animator = Corvel::Objects::VisualAPI::GetAnimator(source);
    if (!animator) return State::FAILURE;
    auto timer = Corvel::Objects::AggressiveAPI::GetScreamTimer(source);
    // Both failure exits come before any parameter is touched, so a refused scream leaves the
    // animator and a running one as they were.
    if (!timer || !timer->IsCompleted()) return State::FAILURE;
    const int index = Engine::Random::Range(0, _count);
    animator->SetInteger(_isHigh ? SCREAM_HIGH_INDEX : SCREAM_LOW_INDEX, index);
    P::Log("Scream");
    animator->SetBool(IS_SCREAMING, true);
    animator->SetBool(IS_SCREAM_HIGH, _isHigh);
    // Restarting the cooldown here makes further updates fail until it has completed again.
    timer->ResetAndStart();

    // The scream ends after its clip; an earlier scream's end no longer applies.
    _screamEnd.Kill();
    const auto& controller = animator->RuntimeAnimatorController();
    const float length = controller ? controller->GetClipLength(SCREAM_CLIP) : 0.0f;
    if (length > 0.0f) {
        // The target of the end call must be set before the tween starts, because the completion
        // action is bound to this one reused object.
        _end->animator = animator;
        _screamEnd = Modules::Extensions::TweenUseCases::Timer(length).SetLink(animator->GameObject()).OnComplete(_onScreamEnd);
    } else {
        // With no clip length there is no tween to clear the flag, so it is cleared here or it
        // would stay on.
        animator->SetBool(IS_SCREAMING, false);
    }
    return State::SUCCESS;
}

// Stops the pending end and clears the flag directly, since after the kill nothing else would do
// it at the clip's end.
void HighOrLowerScreamNode::OnAbort(IEntity& source) {
    _screamEnd.Kill();
    if (auto animator = Corvel::Objects::VisualAPI::GetAnimator(source)) animator->SetBool(IS_SCREAMING, false);
}

Corvel::Extensions::EntityBehaviourNodeAsset::NodePtr HighOrLowerScreamNode_Asset::Create(const std::string& name) const {
    return std::make_shared<HighOrLowerScreamNode>(name, _isHigh, _animationsCount);
}

// --- Predicates

bool IsTargetHigher_Predicate::Invoke(EntityPtr entity) const {
    float own = 0.0f, target = 0.0f;
    // Equal heights count as higher: own 2.0 and target 2.0 give true here and false in
    // IsTargetLower_Predicate. With a target, exactly one of the two holds; without one, both are
    // false.
    return TryGetHeights(entity, own, target) && target >= own;
}

bool IsTargetLower_Predicate::Invoke(EntityPtr entity) const {
    float own = 0.0f, target = 0.0f;
    return TryGetHeights(entity, own, target) && target < own;
}

bool IsDestinationReached::Invoke(EntityPtr entity) const {
    if (!entity) return false;
    auto agent = AIAPI::GetNavMeshAgent(*entity);
    // Without a path the answer is false, even if the agent already stands where it should be.
    if (!agent || !agent->HasPath()) return false;
    // The comparison is strict: with the default 0.5, a remaining distance of 0.4 counts as
    // reached and 0.5 does not.
    return agent->RemainingDistance() < _stoppingDistance;
}

static const Engine::TypeRegistration<HighOrLowerScreamNode_Asset> s_screamAsset{"Game::Gameplay::HighOrLowerScreamNode_Asset"};
static const Engine::TypeRegistration<IsTargetHigher_Predicate> s_higher{"Game::Gameplay::IsTargetHigher_Predicate"};
static const Engine::TypeRegistration<IsTargetLower_Predicate> s_lower{"Game::Gameplay::IsTargetLower_Predicate"};
static const Engine::TypeRegistration<IsDestinationReached> s_reached{"Game::Gameplay::IsDestinationReached"};

} // namespace Game::Gameplay
