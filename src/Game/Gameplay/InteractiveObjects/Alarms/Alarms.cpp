/*
 * Implements the car alarm, the start-up randomizers and the lookout points. The two deactivators
 * work out how many members to switch off and call SwitchOffRandom once for each, with lambdas
 * that say what "on" means; for cars that is the same armed flag AlarmCarBehaviour listens to, so
 * a car disarmed there shuts its alarm down too. An EyeObject reports to the scene's
 * EyeObjectsController when activated, and the controller calls back its Deactivate when the
 * overlay is closed. Type and call registration runs from static objects.
 */
#include "Engine/Core/Log.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Engine/UI/UICalls.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/InteractiveObjectsAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/GameEngine/PlayerControl.h"
#include "Game/Gameplay/InteractiveObjects/Alarms/AlarmCarBehaviour.h"
#include "Game/Gameplay/InteractiveObjects/Alarms/EyeObject.h"
#include "Game/Gameplay/InteractiveObjects/Alarms/EyeObjectsController.h"
#include "Game/Gameplay/InteractiveObjects/Alarms/RandomCarAlarmDeactivator.h"
#include "Game/Gameplay/InteractiveObjects/Alarms/RandomObjectDeactivator.h"
#include "Game/Gameplay/InteractiveObjects/Alarms/RandomPlacer.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"

using Corvel::Entities::IEntity;
using Corvel::Objects::InteractiveObjectsAPI;
using ArmedFlag = Corvel::Elements::IReactiveVariable<bool>;

static const Engine::TypeRegistration<AlarmCarBehaviour> s_alarmCar{"AlarmCarBehaviour"};
static const Engine::TypeRegistration<RandomCarAlarmDeactivator> s_carRandomizer{"RandomCarAlarmDeactivator"};
static const Engine::TypeRegistration<RandomObjectDeactivator> s_objectRandomizer{"RandomObjectDeactivator"};
static const Engine::TypeRegistration<RandomPlacer> s_placer{"RandomPlacer"};
static const Engine::TypeRegistration<EyeObject> s_eyeObject{"EyeObject"};
static const Engine::TypeRegistration<EyeObjectsController> s_eyeObjects{"EyeObjectsController"};

namespace {
// Its constructor runs during static initialization through s_calls and enters the methods under
// the quoted names; renaming a method in C++ leaves its quoted name as it was.
struct Calls {
    Calls() {
        using Engine::UI::UICalls;
        UICalls::Add<&EyeObject::Activate>("Activate");
        UICalls::Add<&EyeObject::Deactivate>("Deactivate");
        UICalls::Add<&EyeObjectsController::DeactivateEyeObject>("DeactivateEyeObject");
    }
};
const Calls s_calls;

// How many members are switched off so that a number drawn from [min, max) stay on.
int CountToSwitchOff(int members, int minActive, int maxActive) { return members - Engine::Random::Range(minActive, maxActive); }

// Walks cyclically from a random member and switches the first one that is still on off.
template <class Members, class IsOn, class SwitchOff>
void SwitchOffRandom(const Members& members, IsOn isOn, SwitchOff switchOff) {
    const int count = static_cast<int>(members.size());
    // Leaves before the draw and the modulo below, which would otherwise divide by zero.
    if (count == 0) return;
    const int start = Engine::Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        // With 5 members and a start of 3 the order is 3, 4, 0, 1, 2, so each member is looked at
        // once at most. If none is on, the loop ends without a change.
        const auto& member = members[static_cast<std::size_t>((start + step) % count)];
        if (!isOn(member)) continue;
        switchOff(member);
        return;
    }
}

// Gives null for a car that no longer exists, and leaves the pointer null when the lookup fills
// nothing in, so callers test the result before reading it.
std::shared_ptr<ArmedFlag> ArmedFlagOf(const std::weak_ptr<Corvel::Entities::SceneEntity>& car) {
    const auto entity = car.lock();
    std::shared_ptr<ArmedFlag> flag;
    if (entity) InteractiveObjectsAPI::TryGetIsActivated(*entity, flag);
    return flag;
}
} // namespace

// --- alarm car

void AlarmCarBehaviour::Register(Engine::TypeBuilder<AlarmCarBehaviour> type) {
    type.Field("lamps_Activated", &AlarmCarBehaviour::_lamps_Activated)
        .Field("lamps_Alarm", &AlarmCarBehaviour::_lamps_Alarm)
        .Field("notifyRadius", &AlarmCarBehaviour::_notifyRadius)
        .Field("alarm_SFX", &AlarmCarBehaviour::_alarm_SFX)
        .Field("inventory", &AlarmCarBehaviour::_inventory)
        .Field("alarm_Event", &AlarmCarBehaviour::_alarm_Event);
}

void AlarmCarBehaviour::Init(IEntity& entity) {
    _entity = &entity;
    _alarmActivated = Game::Gameplay::RequiredValue<ArmedFlag>(entity, InteractiveObjectsAPI::IsActivated);
    Corvel::Objects::LifeAPI::TryGetTakeDamageAction(entity, _takeDamage);
    // The damage event is optional: a car without one can still be set off through its inventory.
    if (_takeDamage) _takeDamage->Subscribe(Engine::Action<DamagePtr>::Bind<&AlarmCarBehaviour::OnTakeDamage>(this));
    if (const auto inventory = _inventory.lock()) inventory->OnCloseInventory().AddListener(Engine::Action<>::Bind<&AlarmCarBehaviour::StartAlarm>(this));
    _alarmActivated->Subscribe(Engine::Action<bool>::Bind<&AlarmCarBehaviour::OnArmedChanged>(this));
    _listening = true;
    // A car may already be disarmed by now, for instance by a randomizer that ran earlier; the
    // subscription would not report that, so the value is read once here. _listening has to be
    // true by this point, or StopListening would return early and leave the subscriptions in
    // place.
    if (!_alarmActivated->Value()) DeactivateAlarm();
}

void AlarmCarBehaviour::StopListening() {
    if (!_listening) return;
    // Cleared before unsubscribing, so a nested call returns at once. Each removal binds the same
    // method and object as Init did, because that pair identifies the subscription.
    _listening = false;
    if (_takeDamage) _takeDamage->Unsubscribe(Engine::Action<DamagePtr>::Bind<&AlarmCarBehaviour::OnTakeDamage>(this));
    if (const auto inventory = _inventory.lock())
        inventory->OnCloseInventory().RemoveListener(Engine::Action<>::Bind<&AlarmCarBehaviour::StartAlarm>(this));
    if (_alarmActivated) _alarmActivated->Unsubscribe(Engine::Action<bool>::Bind<&AlarmCarBehaviour::OnArmedChanged>(this));
}

void AlarmCarBehaviour::DeactivateAlarm() {
    // Dropped first: the flag's own change must not come back here.
    StopListening();
    if (_alarmActivated) _alarmActivated->SetValue(false);
    if (const auto lamps = _lamps_Activated.lock()) lamps->SetActive(false);
    if (const auto lamps = _lamps_Alarm.lock()) lamps->SetActive(false);
}

void AlarmCarBehaviour::StartAlarm() {
    // The flag is what makes the alarm sound once: a second hit, or closing the inventory after a
    // hit, finds it false and stops here. It is also null before Init.
    if (!_alarmActivated || !_alarmActivated->Value()) return;
    _alarmActivated->SetValue(false);  // disarms through the flag's subscription
    _alarm_Event.Invoke();
    // The flag change above has already run DeactivateAlarm, which puts out both sets of lamps.
    // The alarm lamps must therefore be lit after it; lit earlier, they would go straight out
    // again.
    if (const auto lamps = _lamps_Activated.lock()) lamps->SetActive(false);
    if (const auto lamps = _lamps_Alarm.lock()) lamps->SetActive(true);
    const auto audio = Game::Core::AudioManager::Instance();
    // Without an audio manager the event and the lamps have still taken effect; only the sound and
    // the call to enemies are left out.
    if (!audio) return;
    const auto transform = Corvel::Objects::CoreAPI::GetTransform(*_entity);
    audio->PlaySound(Game::Core::AudioData(_alarm_SFX, 1.0f, transform ? transform->Position() : Engine::Vector3::Zero(), _notifyRadius,
                                           Game::Gameplay::DamageSource::Player),
                     true, _entity);
}

// --- randomizers

void RandomCarAlarmDeactivator::Register(Engine::TypeBuilder<RandomCarAlarmDeactivator> type) {
    type.Field("minActiveCars", &RandomCarAlarmDeactivator::_minActiveCars)
        .Field("maxActiveCars", &RandomCarAlarmDeactivator::_maxActiveCars)
        .Field("cars", &RandomCarAlarmDeactivator::_cars);
}

void RandomCarAlarmDeactivator::Start() {
    // With 6 cars, a minimum of 2 and a maximum of 4, the draw gives 2 or 3, so 4 or 3 cars are
    // disarmed. A result of zero or less disarms none.
    const int count = CountToSwitchOff(static_cast<int>(_cars.size()), _minActiveCars, _maxActiveCars);
    for (int i = 0; i < count; ++i) DeactivateRandomCar();
}

void RandomCarAlarmDeactivator::DeactivateRandomCar() {
    // The second lambda uses the flag without a null check because it is only handed a car the
    // first has just accepted. The same holds for the objects in DeactivateRandomObject.
    SwitchOffRandom(
        _cars,
        [](const std::weak_ptr<Corvel::Entities::SceneEntity>& car) {
            const auto flag = ArmedFlagOf(car);
            return flag && flag->Value();
        },
        [](const std::weak_ptr<Corvel::Entities::SceneEntity>& car) { ArmedFlagOf(car)->SetValue(false); });
}

void RandomObjectDeactivator::Register(Engine::TypeBuilder<RandomObjectDeactivator> type) {
    type.Field("minActiveObjects", &RandomObjectDeactivator::_minActiveObjects)
        .Field("maxActiveObjects", &RandomObjectDeactivator::_maxActiveObjects)
        .Field("gameObjects", &RandomObjectDeactivator::_gameObjects);
}

void RandomObjectDeactivator::Start() {
    const int count = CountToSwitchOff(static_cast<int>(_gameObjects.size()), _minActiveObjects, _maxActiveObjects);
    for (int i = 0; i < count; ++i) DeactivateRandomObject();
}

void RandomObjectDeactivator::DeactivateRandomObject() {
    SwitchOffRandom(
        _gameObjects,
        [](const std::weak_ptr<Engine::GameObject>& object) {
            // Tests the object's own active state, not that of its parents, as that is the state
            // SetActive changes.
            const auto live = object.lock();
            return live && live->ActiveSelf();
        },
        [](const std::weak_ptr<Engine::GameObject>& object) { object.lock()->SetActive(false); });
}

void RandomPlacer::Register(Engine::TypeBuilder<RandomPlacer> type) { type.Field("objects", &RandomPlacer::_objects); }

void RandomPlacer::Start() {
    const int count = static_cast<int>(_objects.size());
    if (count == 0) return;
    // Every place is recorded before anything moves; reading positions while moving would pick up
    // places that had already been reassigned.
    std::vector<Engine::Vector3> places;
    places.reserve(_objects.size());
    for (const auto& object : _objects) {
        const auto transform = object.lock();
        places.push_back(transform ? transform->Position() : Engine::Vector3::Zero());
    }
    // With 4 objects and an offset of 1, object 0 takes place 1 and object 3 wraps round to place
    // 0. An offset of 0 leaves them all where they were.
    const int offset = Engine::Random::Range(0, count);
    for (int i = 0; i < count; ++i)
        if (const auto transform = _objects[static_cast<std::size_t>(i)].lock())
            transform->SetPosition(places[static_cast<std::size_t>((i + offset) % count)]);
}

// --- eye objects

void EyeObject::Register(Engine::TypeBuilder<EyeObject> type) {
    type.Field("camera", &EyeObject::_camera)
        .Field("button", &EyeObject::_button)
        .Field("onActivate_Event", &EyeObject::_onActivate_Event)
        .Field("onDeactivate_Event", &EyeObject::_onDeactivate_Event);
}

void EyeObject::Activate() {
    // The controller shows the overlay and takes control from the player before this object's
    // event is raised and its camera comes on.
    if (const auto controller = EyeObjectsController::Instance())
        controller->SetEyeObject(std::dynamic_pointer_cast<EyeObject>(shared_from_this()));
    else
        Engine::Log::Error("EyeObject: the scene has no EyeObjectsController", this);
    _onActivate_Event.Invoke();
    if (const auto camera = _camera.lock()) camera->SetActive(true);
    if (const auto button = _button.lock()) button->SetActive(false);
}

// Restores only the camera and the button. Hiding the overlay and giving control back belong to
// EyeObjectsController::DeactivateEyeObject, which is the way to close the view.
void EyeObject::Deactivate() {
    _onDeactivate_Event.Invoke();
    if (const auto camera = _camera.lock()) camera->SetActive(false);
    if (const auto button = _button.lock()) button->SetActive(true);
}

void EyeObjectsController::Register(Engine::TypeBuilder<EyeObjectsController> type) { type.Base<Modules::BaseUI::FadeScaleUIView>(); }

void EyeObjectsController::Awake() {
    s_instance = std::dynamic_pointer_cast<EyeObjectsController>(shared_from_this());
    HideImmediately();
}

void EyeObjectsController::OnDestroy() {
    // Clears the slot only if it still holds this controller, so one that has since registered
    // itself stays reachable.
    if (s_instance.lock().get() == this) s_instance.reset();
}

void EyeObjectsController::SetEyeObject(const std::shared_ptr<EyeObject>& eyeObject) {
    Show();
    _currentEyeObject = eyeObject;
    Game::GameEngine::PlayerControl::DisableControl();
}

void EyeObjectsController::DeactivateEyeObject() {
    Hide();
    Game::GameEngine::PlayerControl::EnableControl();
    // The eye object is held weakly: if it is gone, the overlay has still closed and control has
    // still been returned.
    if (const auto eyeObject = _currentEyeObject.lock()) eyeObject->Deactivate();
    _currentEyeObject.reset();
}
