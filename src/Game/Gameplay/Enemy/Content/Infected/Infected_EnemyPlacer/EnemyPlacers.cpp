/*
 * Sets up a spawned Infected to suit its chosen idle animation and registers five enemy placers by
 * name. One start animation value drives both the animator and the detection radius, which keeps
 * the two in step.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Barfer_EnemyPlacer/Barfer_EnemyPlacer.h"
#include "Game/Gameplay/Enemy/Content/Imp/Imp_EnemyPlacer/Imp_EnemyPlacer.h"
#include "Game/Gameplay/Enemy/Content/Infected/Infected_EnemyPlacer/Infected_EnemyPlacer.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Mantis_EnemyPlacer/Mantis_EnemyPlacer.h"
#include "Game/Gameplay/Enemy/Content/Thug/Thug_EnemyPlacer/Thug_EnemyPlacer.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

void Infected_EnemyPlacer::OnSpawnEnemy(Corvel::Entities::SceneEntity& enemy) {
    // The enum goes to the animator as its integer, so renumbering the enumerators changes which
    // idle is selected.
    if (auto animator = Corvel::Objects::VisualAPI::GetAnimator(enemy))
        animator->SetInteger("IdleTypeIndex", static_cast<int>(_startAnimation));
    // Both door variants share a radius: KnockInTheDoor_1 ends up with
    // _knockInTheDoor_DetectRadius, just as KnockInTheDoor_0 does.
    switch (_startAnimation) {
    case InfectedIdleAnimation::EatingOnTheFloor_0: _detectRadius = _eatingOnTheFloor_DetectRadius; break;
    case InfectedIdleAnimation::KnockInTheDoor_0:
    case InfectedIdleAnimation::KnockInTheDoor_1: _detectRadius = _knockInTheDoor_DetectRadius; break;
    // An animation without a case of its own, including one added later, gets the idle radius.
    default: _detectRadius = _idle_DetectRadius; break;
    }
    // Replaces the radius the enemy already holds; an enemy without one is left as it is.
    if (auto radius = Corvel::Objects::AIAPI::GetDetectRadius(enemy)) radius->SetValue(_detectRadius);
}

// _detectRadius is not bound here, since OnSpawnEnemy works it out from these fields.
void Infected_EnemyPlacer::Register(Engine::TypeBuilder<Infected_EnemyPlacer> type) {
    type.Base<EnemyPlacer>()
        .Field("startAnimation", &Infected_EnemyPlacer::_startAnimation)
        .Field("idle_DetectRadius", &Infected_EnemyPlacer::_idle_DetectRadius)
        .Field("eatingOnTheFloor_DetectRadius", &Infected_EnemyPlacer::_eatingOnTheFloor_DetectRadius)
        .Field("knockInTheDoor_DetectRadius", &Infected_EnemyPlacer::_knockInTheDoor_DetectRadius);
}

static const Engine::TypeRegistration<Infected_EnemyPlacer> s_infected{"Infected_EnemyPlacer"};
static const Engine::TypeRegistration<Barfer_EnemyPlacer> s_barfer{"Barfer_EnemyPlacer"};
static const Engine::TypeRegistration<Imp_EnemyPlacer> s_imp{"Imp_EnemyPlacer"};
static const Engine::TypeRegistration<Mantis_EnemyPlacer> s_mantis{"Mantis_EnemyPlacer"};
static const Engine::TypeRegistration<Thug_EnemyPlacer> s_thug{"Thug_EnemyPlacer"};
