/*
 * Implements three small scene-driven helpers: one adjusts a hero's hit points, one jumps the
 * quest line when the player has enough health, and one hides and shows camp UI around a
 * step-based tutorial state. They share lookups that start from the current scene or camp context
 * and yield null when a link is missing, and the callers then skip that action. The two health
 * helpers work on the same reactive hit points value, so a change made by the first is what the
 * second reads.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Gameplay/Player/UI/UIService.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/CampHudView.h"
#include "Game/Meta/Quests/GlobalQuestController.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/Meta/Tutorials/CampFirstSession_Tutorial.h"
#include "Game/Meta/Tutorials/CompleteLocationTaskByHeroHealtth.h"
#include "Game/Meta/Tutorials/EqualizeHeroHealth_Tutorial.h"
#include "Game/Utils/P.h"
#include "Game/Utils/StaticMethods/RoutineHelper.h"

namespace Game::Meta {

using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;
using Corvel::Objects::LifeAPI;
using HitPointsPtr = std::shared_ptr<Corvel::Elements::IReactiveVariable<float>>;

static const Engine::TypeRegistration<EqualizeHeroHealth_Tutorial> s_equalize{"Game::Meta::EqualizeHeroHealth_Tutorial"};
static const Engine::TypeRegistration<CompleteLocationTaskByHeroHealtth> s_byHealth{"Game::Meta::CompleteLocationTaskByHeroHealtth"};
static const Engine::TypeRegistration<CampFirstSession_Tutorial> s_campFirst{"Game::Meta::CampFirstSession_Tutorial"};

namespace {
// The current player's hit points, or null.
HitPointsPtr PlayerHitPoints(const Corvel::Contexts::IContext& context) {
    const auto player = GameContextAPI::GetPlayer(context);
    const auto entity = player ? player->Value() : nullptr;
    return entity ? LifeAPI::GetHitPoints(*entity) : nullptr;
}

// Goes through the camp context, not the quest scene context used by Screens, so one of the two
// can be null while the other is found.
std::shared_ptr<CampNavigationView> CampNavigation() {
    const auto camp = CampContext::Instance();
    const auto hud = camp ? CampContextAPI::GetCampHudView(*camp) : nullptr;
    return hud ? hud->NavigationView() : nullptr;
}

std::shared_ptr<Gameplay::UIService> Screens() {
    const auto context = QuestSceneContext::Current();
    return context ? GameContextAPI::GetUIService(*context) : nullptr;
}
} // namespace

// --- the health equaliser

void EqualizeHeroHealth_Tutorial::Register(Engine::TypeBuilder<EqualizeHeroHealth_Tutorial> type) {
    type.Field("heroId", &EqualizeHeroHealth_Tutorial::_heroId)
        .Field("setHeroManual", &EqualizeHeroHealth_Tutorial::_setHeroManual)
        .Field("maxHealth", &EqualizeHeroHealth_Tutorial::_maxHealth)
        .Field("setMax", &EqualizeHeroHealth_Tutorial::_setMax)
        .Field("delay", &EqualizeHeroHealth_Tutorial::_delay);
}

void EqualizeHeroHealth_Tutorial::SetHealth() {
    if (_delay > 0.0f) {
        // Held weakly: the routine runner outlives the scene object.
        ZARN::StaticMethods::RoutineHelper::WaitForSecond(
            [weak = std::weak_ptr<EqualizeHeroHealth_Tutorial>(std::dynamic_pointer_cast<EqualizeHeroHealth_Tutorial>(shared_from_this()))] {
                // The weak pointer covers a freed component and IsAlive one that is destroyed but
                // still referenced; in both cases the delayed change is dropped.
                if (const auto self = weak.lock(); Engine::IsAlive(self)) self->EqualizeHP();
            },
            _delay);
        // Without this return the health would change now and again after the delay.
        return;
    }
    EqualizeHP();
}

void EqualizeHeroHealth_Tutorial::EqualizeHP() {
    const auto context = QuestSceneContext::Current();
    if (!context) return;
    // The default target. In manual mode it is replaced below, so a null player doesn't stop a
    // change to a named hero.
    HitPointsPtr target = PlayerHitPoints(*context);
    if (_setHeroManual) {
        const auto heroes = Corvel::Contexts::HeroesContextAPI::GetHeroesController(*context);
        std::shared_ptr<Gameplay::HeroData> hero;
        if (!heroes || !heroes->TryGetHeroData(_heroId, hero) || !hero || !hero->CommonStats) {
            P::LogError("Can't find hero with id: " + _heroId + " !");
            // An unknown hero ends the call without falling back to the current player, whose
            // health stays untouched.
            return;
        }
        target = hero->CommonStats->HitPoints;
    }
    if (!target) return;
    // With a _maxHealth of 50, setting turns both 80 and 30 into 50, while capping turns 80 into
    // 50 and leaves 30 alone.
    if (_setMax)
        target->SetValue(_maxHealth);
    else if (target->Value() > _maxHealth)
        target->SetValue(_maxHealth);
}

// --- the health-gated quest jump

void CompleteLocationTaskByHeroHealtth::Register(Engine::TypeBuilder<CompleteLocationTaskByHeroHealtth> type) {
    type.Field("locationQuestConfig", &CompleteLocationTaskByHeroHealtth::_locationQuestConfig)
        .Field("minHealth", &CompleteLocationTaskByHeroHealtth::_minHealth);
}

void CompleteLocationTaskByHeroHealtth::CheckHealth() {
    const auto context = QuestSceneContext::Current();
    if (!context) return;
    const auto bootstrapper = GameContextAPI::GetGameBootstrapper(*context);
    if (!bootstrapper || !bootstrapper->GameCycle().IsPlaying()) return;
    const auto hitPoints = PlayerHitPoints(*context);
    // The threshold is inclusive: with a minimum of 40, a value of 40 goes on to the jump and 39.9
    // does not.
    if (!hitPoints || hitPoints->Value() < _minHealth) return;
    if (const auto quests = Corvel::Contexts::QuestsContextAPI::GetGlobalQuestController(*context))
        quests->StartFromLocationQuest(_locationQuestConfig);
}

// --- the first camp session

void CampFirstSession_Tutorial::Register(Engine::TypeBuilder<CampFirstSession_Tutorial> type) {
    type.Field("stepCount", &CampFirstSession_Tutorial::_stepCount).Field("currentStepIndex", &CampFirstSession_Tutorial::_currentStepIndex);
}

// Each call builds a new state from the configured index and count, so progress held in an earlier
// one is dropped. State() returns null until this has run.
void CampFirstSession_Tutorial::Initialize() {
    _tutorialState = std::make_shared<TutorialState>(_currentStepIndex, _stepCount);
    _tutorialState->OnStepStarted.Subscribe(Engine::Action<int>::Bind<&CampFirstSession_Tutorial::OnStepStarted>(this));
}

void CampFirstSession_Tutorial::OnStepStarted(int step) {
    // Steps are counted from zero; later ones arrive here too and are ignored.
    if (step == 0) FirstStep_CutsceneAndDialog();
}

void CampFirstSession_Tutorial::FirstStep_CutsceneAndDialog() {
    if (const auto screens = Screens()) screens->ShowAll();
}

void CampFirstSession_Tutorial::StartTutorial() {
    if (const auto screens = Screens()) screens->HideAll();
    if (const auto navigation = CampNavigation()) navigation->Hide();
}

// Brings back only the navigation. The screens that StartTutorial hid are left as they are.
void CampFirstSession_Tutorial::FinishBuildingTutorial() {
    if (const auto navigation = CampNavigation()) navigation->Show();
}

} // namespace Game::Meta
