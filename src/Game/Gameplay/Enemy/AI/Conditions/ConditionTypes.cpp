/*
 * Registers the enemy AI conditions under qualified string names, one static object per type. Two
 * kinds meet here: condition assets, whose Create makes a callback bound to one entity, and
 * predicates, whose Invoke is handed the entity at each call. The objects are built during static
 * initialization, in the order written, so nothing here needs to be called.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/Gameplay/Enemy/AI/Conditions/AttackTimerCondition.h"
#include "Game/Gameplay/Enemy/AI/Conditions/CanShoot_Predicate.h"
#include "Game/Gameplay/Enemy/AI/Conditions/CheckAttackDistance.h"
#include "Game/Gameplay/Enemy/AI/Conditions/CheckDetectDistance.h"
#include "Game/Gameplay/Enemy/AI/Conditions/HasTargetCondition.h"
#include "Game/Gameplay/Enemy/AI/Conditions/IsDeadPredicate.h"
#include "Game/Gameplay/Enemy/AI/Conditions/IsFirstFindTargetCondition.h"
#include "Game/Gameplay/Enemy/AI/Conditions/IsNotAttackCondition.h"
#include "Game/Gameplay/Enemy/AI/Conditions/IsNotDeadCondition.h"
#include "Game/Gameplay/Enemy/AI/Conditions/IsNotDeadPredicate.h"
#include "Game/Gameplay/Enemy/AI/Conditions/IsNotPausedPredicate.h"
#include "Game/Gameplay/Enemy/AI/Conditions/IsNotPreparingAttackCondition.h"
#include "Game/Gameplay/Enemy/AI/Conditions/IsNotStunningPredicate.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RangeAttackTimerCompleted_Predicate.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RangeAttackTimerCondition.h"
#include "Game/Gameplay/Enemy/AI/Conditions/ReloadTimerCompleted_Predicate.h"
#include "Game/Gameplay/Enemy/AI/Conditions/ReloadingTimerCondition.h"
#include "Game/Gameplay/Enemy/AI/Conditions/TargetEntityIsNotNullCondition.h"

namespace Game::Gameplay {

// Each string repeats the type given as template argument; the compiler doesn't check that the two
// agree, so a rename has to change both. This condition takes its timer once, in Create, and keeps
// testing that same timer afterwards.
static const Engine::TypeRegistration<AttackTimerCondition> s_attackTimerCondition{"Game::Gameplay::AttackTimerCondition"};
static const Engine::TypeRegistration<CanShoot_Predicate> s_canShoot_Predicate{"Game::Gameplay::CanShoot_Predicate"};
static const Engine::TypeRegistration<CheckAttackDistance> s_checkAttackDistance{"Game::Gameplay::CheckAttackDistance"};
static const Engine::TypeRegistration<CheckDetectDistance> s_checkDetectDistance{"Game::Gameplay::CheckDetectDistance"};
// A predicate despite its suffix: it implements Invoke and Test, not Create, so it can't stand
// where a condition asset is expected.
static const Engine::TypeRegistration<HasTargetCondition> s_hasTargetCondition{"Game::Gameplay::HasTargetCondition"};
static const Engine::TypeRegistration<IsDeadPredicate> s_isDeadPredicate{"Game::Gameplay::IsDeadPredicate"};
// Also a predicate under a Condition name, called with the entity each time.
static const Engine::TypeRegistration<IsFirstFindTargetCondition> s_isFirstFindTargetCondition{"Game::Gameplay::IsFirstFindTargetCondition"};
static const Engine::TypeRegistration<IsNotAttackCondition> s_isNotAttackCondition{"Game::Gameplay::IsNotAttackCondition"};
static const Engine::TypeRegistration<IsNotDeadCondition> s_isNotDeadCondition{"Game::Gameplay::IsNotDeadCondition"};
static const Engine::TypeRegistration<IsNotDeadPredicate> s_isNotDeadPredicate{"Game::Gameplay::IsNotDeadPredicate"};
static const Engine::TypeRegistration<IsNotPausedPredicate> s_isNotPausedPredicate{"Game::Gameplay::IsNotPausedPredicate"};
static const Engine::TypeRegistration<IsNotPreparingAttackCondition> s_isNotPreparingAttackCondition{"Game::Gameplay::IsNotPreparingAttackCondition"};
static const Engine::TypeRegistration<IsNotStunningPredicate> s_isNotStunningPredicate{"Game::Gameplay::IsNotStunningPredicate"};
static const Engine::TypeRegistration<RangeAttackTimerCompleted_Predicate> s_rangeAttackTimerCompleted_Predicate{"Game::Gameplay::RangeAttackTimerCompleted_Predicate"};
// Looks its timer up at every call, so a timer replaced on the entity is picked up.
static const Engine::TypeRegistration<RangeAttackTimerCondition> s_rangeAttackTimerCondition{"Game::Gameplay::RangeAttackTimerCondition"};
static const Engine::TypeRegistration<ReloadTimerCompleted_Predicate> s_reloadTimerCompleted_Predicate{"Game::Gameplay::ReloadTimerCompleted_Predicate"};
// Unlike the predicate on the same ReloadingTimer above, the callback shares ownership of the
// timer found in Create and goes on testing that one.
static const Engine::TypeRegistration<ReloadingTimerCondition> s_reloadingTimerCondition{"Game::Gameplay::ReloadingTimerCondition"};
static const Engine::TypeRegistration<TargetEntityIsNotNullCondition> s_targetEntityIsNotNullCondition{"Game::Gameplay::TargetEntityIsNotNullCondition"};

} // namespace Game::Gameplay
