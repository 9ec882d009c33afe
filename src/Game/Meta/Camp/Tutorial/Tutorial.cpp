/*
 * Runs the camp tutorial by sharing one TutorialState between the step controllers found in the
 * scene. The state raises start and finish signals with a step index; each controller reacts only
 * to its own index and reports back through its Notify methods, which advance the state. Install
 * has to come before LaunchFirstStep, because without a state no step starts. A save observer
 * listens to the same finish signal and saves progress after each step. The two finger animators
 * are looping tween hints that don't touch the state.
 */
#include <algorithm>
#include <fmt/format.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/App/AppContext.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Camp/Tutorial/CampTutorial.h"

#include <algorithm>
#include "Game/Meta/Camp/Tutorial/CampTutorialSaveObserver.h"
#include "Game/Meta/Camp/Tutorial/FingerPressAnimator.h"
#include "Game/Meta/Camp/Tutorial/FingerWiggleAnimator.h"
#include "Game/Meta/Camp/Tutorial/TutorialStepController.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/DialogSystem/DialogPointsController.h"
#include "Game/Meta/Quests/GlobalQuestController.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Meta/WorldMap/WorldMapPointsManager.h"
#include "Game/Utils/P.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace Game::Meta {

// ---- tutorial

void CampTutorial::Install() {
    const auto steps = Engine::FindObjectsOfType<TutorialStepController>();
    // A scene may place a step after the enumeration's last (the upgrade-hero step has no member of
    // its own): the tutorial then ends after the scene's highest step.
    int count = STEP_COUNT;
    // Step values are zero-based indices, so a step with value 10 needs a count of 11; a scene
    // with only lower steps keeps STEP_COUNT.
    for (const auto& step : steps) count = std::max(count, static_cast<int>(step->Step()) + 1);
    // Starting from -1 puts the state before index 0, so the first StartNextStep can reach step 0.
    _state = std::make_shared<TutorialState>(-1, count);
    for (const auto& step : steps) step->Construct(_state);
}

// Each part is optional, and a missing manager or config skips only that part. The first step
// starts last, so the map point, dialogue and quest have already been requested when its OnStart
// runs.
void CampTutorial::LaunchFirstStep() {
    if (auto points = _worldMapPointsManager.lock(); Engine::IsAlive(points) && _worldMapPointConfig)
        points->SpawnWorldMapPoint(_worldMapPointConfig);
    if (auto dialogs = _dialogPointsController.lock()) dialogs->OpenBusAccidentHeroes();
    if (auto scene = Core::Player::GameContext::Instance(); scene && _locationQuestConfig) {
        std::shared_ptr<GlobalQuestController> quests;
        if (Corvel::Contexts::QuestsContextAPI::TryGetGlobalQuestController(*scene, quests) && quests)
            quests->StartFromLocationQuest(_locationQuestConfig);
    }
    if (_state) _state->StartNextStep();
}

void CampTutorial::Register(Engine::TypeBuilder<CampTutorial> type) {
    type.Field("DialogPointsController", &CampTutorial::_dialogPointsController)
        .Field("LocationQuestConfig", &CampTutorial::_locationQuestConfig)
        .Field("WorldMapPointsManager", &CampTutorial::_worldMapPointsManager)
        .Field("WorldMapPointConfig", &CampTutorial::_worldMapPointConfig);
}

// ---- step base

void TutorialStepController::Construct(const std::shared_ptr<TutorialState>& state) {
    // Must come before the new state is stored and listened to: Listen returns early while
    // _listened is alive, so without this the component would stay on the old state.
    StopListening();
    _tutorialState = state;
    // A disabled component only keeps the state; its next OnEnable does the subscribing.
    if (IsActiveAndEnabled()) Listen();
}

// If this runs before Construct there is no state yet and Listen does nothing; Construct then
// subscribes instead.
void TutorialStepController::OnEnable() { Listen(); }

// While disabled, the step gets neither signal, so OnStart, OnStop and OnComplete don't run from
// them.
void TutorialStepController::OnDisable() { StopListening(); }

void TutorialStepController::Listen() {
    // Makes repeated calls harmless: a second subscription would run OnStart twice for one start.
    // An expired old state doesn't block a new one, because its lock gives null.
    if (!_tutorialState || _listened.lock()) return;
    _tutorialState->OnStepStarted.Subscribe(Engine::Action<int>::Bind<&TutorialStepController::CheckForStart>(this));
    _tutorialState->OnStepFinished.Subscribe(Engine::Action<int>::Bind<&TutorialStepController::CheckForFinish>(this));
    _listened = _tutorialState;
}

void TutorialStepController::StopListening() {
    // If the state is already gone, its signals went with it and there is nothing to remove.
    if (auto state = _listened.lock()) {
        // Removal builds a new delegate from the same method and object as in Listen, so the two
        // pairs of lines have to stay in step.
        state->OnStepStarted.Unsubscribe(Engine::Action<int>::Bind<&TutorialStepController::CheckForStart>(this));
        state->OnStepFinished.Unsubscribe(Engine::Action<int>::Bind<&TutorialStepController::CheckForFinish>(this));
    }
    _listened.reset();
}

// The signal reaches all listening controllers; one whose step is 3 ignores 0, 1 and 2 and starts
// on 3.
void TutorialStepController::CheckForStart(int index) {
    if (index != static_cast<int>(_step)) return;
    P::Log(fmt::format("Start step = {0}", ToString(_step)));
    OnStart();
}

void TutorialStepController::CheckForFinish(int index) {
    if (index != static_cast<int>(_step)) return;
    // OnStop goes first, so an OnComplete override can count on the step's own clean-up being
    // done.
    OnStop();
    OnComplete();
}

// False before Construct, which is why the Notify methods can use _tutorialState without a null
// check of their own.
bool TutorialStepController::IsCurrent() const {
    return _tutorialState && _tutorialState->CurrentStepIndex() == static_cast<int>(_step);
}

// Finishes without asking for the next step. NotifyAboutMoveNext can follow later, and works only
// as long as the state's index still points at this step.
void TutorialStepController::NotifyAboutComplete() {
    if (IsCurrent()) _tutorialState->FinishStep(false);
}

void TutorialStepController::NotifyAboutMoveNext() {
    if (IsCurrent()) _tutorialState->StartNextStep();
}

void TutorialStepController::NotifyAboutCompleteAndMoveNext() {
    if (IsCurrent()) _tutorialState->FinishStep(true);
}

// Before Construct the step counts as not finished.
bool TutorialStepController::IsStepFinished() const {
    return _tutorialState && _tutorialState->IsStepPassed(static_cast<int>(_step));
}

// Only the step value comes from data; the shared state is handed over at run time by Construct.
void TutorialStepController::Register(Engine::TypeBuilder<TutorialStepController> type) {
    type.Field("step", &TutorialStepController::_step);
}

// ---- save observer

void CampTutorialSaveObserver::OnStartGame() {
    // Without an app context the repository is left unset here, and OnStepFinished then skips the
    // tutorial's own save but still calls AppSaver.
    if (auto app = ::App::AppContext::Instance())
        Corvel::Contexts::AppContextAPI::TryGetSaveLoadManager(*app, _gameRepository);
    auto camp = CampContext::Instance();
    std::shared_ptr<CampTutorial> tutorial;
    // The state is created in CampTutorial::Install, so that has to run before this, otherwise no
    // subscription is made.
    if (!camp || !Corvel::Contexts::CampContextAPI::TryGetCampTutorial(*camp, tutorial) || !tutorial || !tutorial->State()) return;
    tutorial->State()->OnStepFinished.Subscribe(Engine::Action<int>::Bind<&CampTutorialSaveObserver::OnStepFinished>(this));
    _subscribed = tutorial->State();
}

// The index is ignored because any finished step is worth a save. Tutorial progress goes into the
// repository first, so the AppSaver call after it can include the step just finished.
void CampTutorialSaveObserver::OnStepFinished(int) {
    if (_gameRepository) _campTutorialSaveLoader->SaveGame(_gameRepository->GameRepository());
    (void)::App::SaveSystem::AppSaver::Save();
}

// ---- finger hints

void FingerWiggleAnimator::SetAngle(float angle) {
    // Kept even without a target, because the tween reads its current value back through Angle.
    _angle = angle;
    if (auto target = _targetTransform.lock()) target->SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, angle));
}

void FingerWiggleAnimator::ShowAnimation() {
    if (!_targetTransform.lock()) {
        P::LogWarning("FingerWiggleAnimator: Target transform is not assigned.");
        return;
    }
    if (auto object = GameObject()) object->SetActive(true);
    // Two running tweens would both write _angle, so a repeated show ends the earlier one first.
    _rotationTween.Kill();
    // The tween starts from the current angle, so this sets one end of the swing. With a
    // _rotationAngle of 15 the finger goes from -15 to 15 in _duration, then back, and repeats
    // until killed.
    SetAngle(-_rotationAngle);
    _rotationTween = Engine::Tweens::To(Engine::Func<float>::Bind<&FingerWiggleAnimator::Angle>(this),
                                        Engine::Action<float>::Bind<&FingerWiggleAnimator::SetAngle>(this), _rotationAngle, _duration)
                         .SetEase(_ease)
                         .SetLoops(-1, Engine::LoopType::Yoyo)
                         .SetLink(GameObject());
}

// Leaves the finger at the angle it had reached; the next ShowAnimation resets it.
void FingerWiggleAnimator::HideAnimation() {
    _rotationTween.Kill();
    _rotationTween = {};
    if (auto object = GameObject()) object->SetActive(false);
}

void FingerWiggleAnimator::Register(Engine::TypeBuilder<FingerWiggleAnimator> type) {
    type.Field("targetTransform", &FingerWiggleAnimator::_targetTransform)
        .Field("rotationAngle", &FingerWiggleAnimator::_rotationAngle)
        .Field("duration", &FingerWiggleAnimator::_duration)
        .Field("ease", &FingerWiggleAnimator::_ease);
}

void FingerPressAnimator::ShowAnimation() {
    auto target = _targetTransform.lock();
    if (!target) {
        P::LogWarning("FingerPressAnimator: Target transform is not assigned.");
        return;
    }
    // Shows the target's object, not this component's own as the wiggle does.
    if (auto object = target->GameObject()) object->SetActive(true);
    _animationTween.Kill();
    PlayPress();
}

void FingerPressAnimator::PlayPress() {
    auto target = _targetTransform.lock();
    if (!target) return;
    _animationTween = Engine::Tweens::CreateSequence();
    _animationTween.Append(Engine::Tweens::Scale(target, _pressScale, _duration).SetEase(_pressEase));
    // Returns to scale 1, so the target's resting scale is taken to be 1.
    _animationTween.Append(Engine::Tweens::Scale(target, 1.0f, _duration).SetEase(_releaseEase));
    // The pause between presses: a tween of nothing.
    _pause = 0.0f;
    _animationTween.Append(Engine::Tweens::To(Engine::Func<float>::Bind<&FingerPressAnimator::Pause>(this),
                                              Engine::Action<float>::Bind<&FingerPressAnimator::SetPause>(this), 1.0f,
                                              _delayBetweenPresses));
    // Endless: each finished press starts the next; a kill or the target's end stops it.
    _animationTween.OnComplete(Engine::Action<>::Bind<&FingerPressAnimator::PlayPress>(this)).SetLink(target->GameObject());
}

// The kill runs even when the target is gone. The scale stays where the tween stopped, and the
// next press animates from there.
void FingerPressAnimator::HideAnimation() {
    if (auto target = _targetTransform.lock())
        if (auto object = target->GameObject()) object->SetActive(false);
    _animationTween.Kill();
}

void FingerPressAnimator::Register(Engine::TypeBuilder<FingerPressAnimator> type) {
    type.Field("targetTransform", &FingerPressAnimator::_targetTransform)
        .Field("pressScale", &FingerPressAnimator::_pressScale)
        .Field("duration", &FingerPressAnimator::_duration)
        .Field("delayBetweenPresses", &FingerPressAnimator::_delayBetweenPresses)
        .Field("pressEase", &FingerPressAnimator::_pressEase)
        .Field("releaseEase", &FingerPressAnimator::_releaseEase);
}

// ---- registrations

static const Engine::TypeRegistration<CampTutorial> s_tutorial{"Game::Meta::CampTutorial"};
// Namespace-scope objects like these register their types during static initialisation, so no
// explicit call is needed.
static const Engine::TypeRegistration<TutorialStepController> s_step{"Game::Meta::TutorialStepController"};
static const Engine::TypeRegistration<CampTutorialSaveObserver> s_observer{"Game::Meta::CampTutorialSaveObserver"};
static const Engine::TypeRegistration<FingerWiggleAnimator> s_wiggle{"Game::Meta::FingerWiggleAnimator"};
static const Engine::TypeRegistration<FingerPressAnimator> s_press{"Game::Meta::FingerPressAnimator"};

} // namespace Game::Meta
