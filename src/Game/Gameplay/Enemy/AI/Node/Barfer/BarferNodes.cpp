/*
 * Runs the Barfer's attack wind-up as a behaviour node. Enabling restarts the shoot-delay timer,
 * its completion clears IsPreparingAttack, and the next update sees the cleared flag and reports
 * success.
 */
#include <memory>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Game/Gameplay/Enemy/AI/Node/Barfer/Barfer_PrepareAttackNode.h"
#include "Game/Gameplay/Enemy/AI/Node/Barfer/Barfer_PrepareAttackNodeAsset.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Objects::MeleeAPI;
using State = Corvel::Extensions::EntityBehaviourNode::State;

void Barfer_PrepareAttackNode::OnEnable(IEntity& source) {
    // Kept because the timer's callback takes no arguments and needs the entity.
    _source = &source;
    Require(Corvel::Objects::AIAPI::GetIsFirstFindTarget(source), "IsFirstFindTarget")->SetValue(false);
    auto timer = Require(Corvel::Objects::WeaponAPI::GetShootDelayTimer(source), "ShootDelayTimer");
    // Subscribed before the start, so no completion can be missed.
    timer->OnCompleted.Subscribe(Engine::Action<>::Bind<&Barfer_PrepareAttackNode::OnShootDelayCompleted>(this));
    timer->ResetAndStart();
}

State Barfer_PrepareAttackNode::OnUpdate(IEntity& source, float) {
    // The node doesn't raise the flag itself: if it is already false at the first update, the node
    // succeeds at once.
    return Require(MeleeAPI::GetIsPreparingAttack(source), "IsPreparingAttack")->Value() ? State::RUNNING : State::SUCCESS;
}

void Barfer_PrepareAttackNode::OnAbort(IEntity& source) {
    // An aborted wind-up must not leave the flag up, or IsNotPreparingAttackCondition would stay
    // false.
    Require(MeleeAPI::GetIsPreparingAttack(source), "IsPreparingAttack")->SetValue(false);
}

void Barfer_PrepareAttackNode::OnDisable(IEntity& source) {
    // The timer keeps running; only its completion no longer ends this wind-up.
    if (auto timer = Corvel::Objects::WeaponAPI::GetShootDelayTimer(source))
        timer->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&Barfer_PrepareAttackNode::OnShootDelayCompleted>(this));
}

void Barfer_PrepareAttackNode::OnShootDelayCompleted() {
    if (!_source) return;
    // A missing flag is skipped here, whereas OnUpdate throws.
    if (auto preparing = MeleeAPI::GetIsPreparingAttack(*_source)) preparing->SetValue(false);
}

Corvel::Extensions::EntityBehaviourNodeAsset::NodePtr Barfer_PrepareAttackNodeAsset::Create(const std::string& name) const {
    return std::make_shared<Barfer_PrepareAttackNode>(name);
}

static const Engine::TypeRegistration<Barfer_PrepareAttackNodeAsset> s_prepare{"Game::Gameplay::Barfer_PrepareAttackNodeAsset"};

} // namespace Game::Gameplay
