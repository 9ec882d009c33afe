/*
 * Implements doors, gates, the generator and player teleporting. Doors, gates and the generator
 * run as routines that advance by the frame time until a set duration has passed. GatesBase::Move
 * holds the sequence shared by the gates (lamps, sound, enemy notice, obstacle, timing) and hands
 * the motion to BeginMove, ApplyMove and EndMove, with ApplyMove getting an eased progress from 0
 * to 1. The generator counts down and then raises its event, while a teleport completes within a
 * single call.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/UICalls.h"
#include "Game/Audio/AudioManager.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/InteractiveObjects/Doors/Door.h"
#include "Game/Gameplay/InteractiveObjects/Doors/Evacuation_Gates.h"
#include "Game/Gameplay/InteractiveObjects/Doors/Generator.h"
#include "Game/Gameplay/InteractiveObjects/Doors/LiftGates.h"
#include "Game/Gameplay/InteractiveObjects/Doors/RollerGates.h"
#include "Game/Gameplay/InteractiveObjects/Doors/TeleportPlayer.h"
#include "Game/Gameplay/Player/CameraSystem/SmoothCameraController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"

using Engine::Vector3;

static const Engine::TypeRegistration<Door> s_door{"Door"};
static const Engine::TypeRegistration<LiftGates_MovingPart> s_movingPart{"LiftGates_MovingPart"};
static const Engine::TypeRegistration<GatesBase> s_gatesBase{"GatesBase"};
static const Engine::TypeRegistration<LiftGates> s_liftGates{"LiftGates"};
static const Engine::TypeRegistration<RollerGates> s_rollerGates{"RollerGates"};
static const Engine::TypeRegistration<Generator> s_generator{"Generator"};
static const Engine::TypeRegistration<TeleportPlayer> s_teleport{"TeleportPlayer"};
static const Engine::TypeRegistration<Evacuation_Gates> s_evacuationGates{"Evacuation_Gates"};

namespace {
// Enters the methods under the quoted names during static initialization. Door and Generator both
// use "Activate", so a name alone does not identify its target.
struct Calls {
    Calls() {
        using Engine::UI::UICalls;
        UICalls::Add<&Door::Activate>("Activate");
        UICalls::Add<&GatesBase::OpenGates>("OpenGates");
        UICalls::Add<&GatesBase::CloseGates>("CloseGates");
        UICalls::Add<&Generator::Activate>("Activate");
        UICalls::Add<&TeleportPlayer::Teleport>("Teleport");
    }
};
const Calls s_calls;

// Starts and ends slowly: 0.25 gives 0.0625 * 2.5 = 0.156, 0.5 gives 0.5, and 0 and 1 map exactly
// to themselves, so a finished move lands on its target.
float SmoothStep01(float t) {
    t = Engine::Mathf::Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

// Also used on Euler angles, which it blends as plain numbers: 0 to 270 degrees turns the full 270
// rather than taking the shorter way round.
Vector3 LerpPerComponent(Vector3 from, Vector3 to, float s) { return from + (to - from) * s; }
} // namespace

// --- door

void Door::Register(Engine::TypeBuilder<Door> type) {
    type.Base<IInteractiveZone>()
        .Field("buttonGroup", &Door::_buttonGroup)
        .Field("touchButton", &Door::_touchButton)
        .Field("door", &Door::_door)
        .Field("doorCollider", &Door::_doorCollider)
        .Field("leftAngleY", &Door::_leftAngleY)
        .Field("rightAngleY", &Door::_rightAngleY)
        .Field("openTime", &Door::_openTime)
        .Field("closeTime", &Door::_closeTime)
        .Field("checkPositionX", &Door::_checkPositionX);
}

void Door::Initialize() {
    // Keeps the group's own x and y, since SetButtonPosition later writes the whole vector back
    // with only z changed.
    if (const auto group = _buttonGroup.lock()) _buttonPosition = group->LocalPosition();
}

void Door::InteractiveZone_OnEnter() {
    // Looked up on the first entry and again only if that camera has been destroyed.
    if (_cameraTransform.expired())
        if (const auto camera = Engine::Rendering::Camera::Main()) _cameraTransform = camera->Transform();
    _playerInZone = true;
    if (!_doorInProgress) SetButtonPosition();
}

void Door::Update() {
    // Repeated every frame because the player can pass to the other side without leaving the zone.
    if (_playerInZone) SetButtonPosition();
}

void Door::SetButtonPosition() {
    if (!_checkPositionX) return;
    const auto camera = _cameraTransform.lock();
    if (!camera) return;
    // Level with the door counts as the left.
    _playerOnTheRight = camera->Position().x > Transform()->Position().x;
    const float z = _playerOnTheRight ? -BUTTON_OFFSET_Z : BUTTON_OFFSET_Z;
    // Skips the write while the side is unchanged. The exact comparison works because z is only
    // ever assigned one of the two constants; a different starting z simply causes one write.
    if (z == _buttonPosition.z) return;
    _buttonPosition.z = z;
    if (const auto group = _buttonGroup.lock()) group->SetLocalPosition(_buttonPosition);
}

void Door::Activate() {
    // A moving door cannot be activated again (its button is locked meanwhile).
    if (_doorInProgress) return;
    // An open door returns to angle 0 from either side. A closed one goes to the left angle for a
    // player on the right and to the right angle for one on the left; crossing over during the
    // swing does not alter its target.
    if (_doorOpen)
        StartRoutine(Move(0.0f, _closeTime));
    else
        StartRoutine(Move(_playerOnTheRight ? _leftAngleY : _rightAngleY, _openTime));
}

Engine::Routine Door::Move(float targetAngle, float duration) {
    _doorInProgress = true;
    if (const auto button = _touchButton.lock()) button->LockInteraction();
    const auto leaf = _door.lock();
    // The swing starts from the leaf's actual rotation, not from an assumed closed or open angle.
    _currentDoorRotation = leaf ? leaf->LocalRotation() : Engine::Quaternion::Identity();
    _targetDoorRotation = Engine::Quaternion::Euler(0.0f, targetAngle, 0.0f);
    // The leaf does not collide while it swings; its collider returns once it has stopped.
    if (const auto collider = _doorCollider.lock()) collider->SetEnabled(false);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Capped at the duration so the last step has a progress of exactly 1: at 0.49 s of 0.5 s,
        // a frame of 0.02 s gives 0.5, not 0.51. A zero duration never enters the loop, so it is
        // never divided by.
        elapsed = std::min(elapsed + Engine::Time::DeltaTime(), duration);
        if (const auto door = _door.lock())
            door->SetLocalRotation(Engine::Quaternion::Lerp(_currentDoorRotation, _targetDoorRotation, SmoothStep01(elapsed / duration)));
        co_await Engine::NextFrame();
    }
    if (const auto collider = _doorCollider.lock()) collider->SetEnabled(true);
    _doorInProgress = false;
    _doorOpen = !_doorOpen;
    if (const auto button = _touchButton.lock()) button->UnlockInteraction();
    // Refreshes the camera and the button's side for a player who is still in the zone.
    if (_playerInZone) InteractiveZone_OnEnter();
}

// --- gates

void LiftGates_MovingPart::Register(Engine::TypeBuilder<LiftGates_MovingPart> type) {
    type.Field("MovingPart", &LiftGates_MovingPart::MovingPart)
        .Field("CurrentPosition", &LiftGates_MovingPart::CurrentPosition)
        .Field("TargetPosition", &LiftGates_MovingPart::TargetPosition)
        .Field("ClosedPosition", &LiftGates_MovingPart::ClosedPosition)
        .Field("OpenPosition", &LiftGates_MovingPart::OpenPosition);
}

void GatesBase::Register(Engine::TypeBuilder<GatesBase> type) {
    type.Field("timeToOpen", &GatesBase::_timeToOpen)
        .Field("percentOfTimeToRemoveObstacle", &GatesBase::_percentOfTimeToRemoveObstacle)
        .Field("obstacleObject", &GatesBase::_obstacleObject)
        .Field("notifyRadius", &GatesBase::_notifyRadius)
        .Field("openSFX", &GatesBase::_openSFX)
        .Field("closeSFX", &GatesBase::_closeSFX)
        .Field("notifyPointFront", &GatesBase::_notifyPointFront)
        .Field("notifyPointBack", &GatesBase::_notifyPointBack)
        .Field("lamps_Open", &GatesBase::_lamps_Open)
        .Field("lamps_Closed", &GatesBase::_lamps_Closed);
}

void GatesBase::OpenGates() {
    // Ends any move still running, so that two routines never drive the same parts in opposite
    // directions.
    StopRoutine(_routine);
    _routine = StartRoutine(Move(true, _openSFX));
}

void GatesBase::CloseGates() {
    StopRoutine(_routine);
    _routine = StartRoutine(Move(false, _closeSFX));
}

// Does nothing for an unset or destroyed object, which makes the lamps and the obstacle optional.
void GatesBase::SetActive(const std::weak_ptr<Engine::GameObject>& object, bool active) {
    if (const auto live = object.lock()) live->SetActive(active);
}

// Alerts enemies around one point without playing the clip. Move calls it for the front and the
// back, so each side has its own centre with the same radius, and a side without a point is
// skipped.
void GatesBase::Notify(const std::shared_ptr<Engine::Audio::AudioClip>& clip, const std::weak_ptr<Engine::Transform>& point) const {
    const auto audio = Game::Core::AudioManager::Instance();
    const auto transform = point.lock();
    if (!audio || !transform) return;
    audio->NotifyOtherEnemies(Game::Core::AudioData(clip, 1.0f, transform->Position(), _notifyRadius, Game::Gameplay::DamageSource::Player),
                              nullptr);
}

Engine::Routine GatesBase::Move(bool open, std::shared_ptr<Engine::Audio::AudioClip> clip) {
    _moving = true;
    // Both sets of lamps are lit while the gates move; at the end only the one matching the final
    // state stays on.
    SetActive(_lamps_Open, true);
    SetActive(_lamps_Closed, true);
    if (const auto audio = Game::Core::AudioManager::Instance()) audio->PlaySound(clip, SOUND_DISTANCE, Transform()->Position(), 1.0f);
    Notify(clip, _notifyPointFront);
    Notify(clip, _notifyPointBack);
    BeginMove(open);
    float elapsed = 0.0f;
    bool obstacleDone = false;
    while (elapsed < _timeToOpen) {
        elapsed = std::min(elapsed + Engine::Time::DeltaTime(), _timeToOpen);
        if (!obstacleDone) {
            // The setting is a fraction and has to lie strictly between 0 and 1. With 4 s and
            // 0.75, opening removes the obstacle just after 3 s, while closing puts it back just
            // after 1 s, when less than 0.75 of the time remains. The way is thus blocked for the
            // same stretch in both directions.
            if (open && elapsed / _timeToOpen > _percentOfTimeToRemoveObstacle) {
                SetActive(_obstacleObject, false);
                obstacleDone = true;
            } else if (!open && (_timeToOpen - elapsed) / _timeToOpen < _percentOfTimeToRemoveObstacle) {
                SetActive(_obstacleObject, true);
                obstacleDone = true;
            }
        }
        // Only the motion is eased; the obstacle test above uses plain elapsed time, so its
        // fraction is one of time and not of distance.
        ApplyMove(SmoothStep01(elapsed / _timeToOpen));
        co_await Engine::NextFrame();
    }
    SetActive(_lamps_Open, open);
    SetActive(_lamps_Closed, !open);
    EndMove(open);
    _moving = false;
}

void LiftGates::Register(Engine::TypeBuilder<LiftGates> type) {
    type.Base<GatesBase>()
        .Field("open", &LiftGates::_open)
        .Field("movingParts", &LiftGates::_movingParts)
        .Field("rotationParts", &LiftGates::_rotationParts);
}

void LiftGates::SetStartPositions(bool open) {
    for (auto* parts : {&_movingParts, &_rotationParts})
        for (auto& part : *parts) {
            // Opening runs from the closed to the open position and closing the reverse. ApplyMove
            // only blends between these two, so they must be set before its first step.
            part.TargetPosition = open ? part.OpenPosition : part.ClosedPosition;
            part.CurrentPosition = open ? part.ClosedPosition : part.OpenPosition;
        }
}

void LiftGates::ApplyMove(float s) {
    for (const auto& part : _movingParts)
        if (const auto transform = part.MovingPart.lock()) transform->SetLocalPosition(LerpPerComponent(part.CurrentPosition, part.TargetPosition, s));
    // For these parts the position fields hold Euler angles instead of places.
    for (const auto& part : _rotationParts)
        if (const auto transform = part.MovingPart.lock())
            transform->SetLocalRotation(Engine::Quaternion::Euler(LerpPerComponent(part.CurrentPosition, part.TargetPosition, s)));
}

void RollerGates::Register(Engine::TypeBuilder<RollerGates> type) {
    type.Base<GatesBase>()
        .Field("gates", &RollerGates::_gates)
        .Field("maxOpenHeight", &RollerGates::_maxOpenHeight)
        .Field("hideSegmentsHeight", &RollerGates::_hideSegmentsHeight)
        .Field("segments", &RollerGates::_segments);
}

void RollerGates::BeginMove(bool open) {
    _target = open ? Vector3(0.0f, _maxOpenHeight, 0.0f) : Vector3::Zero();
    const auto gates = _gates.lock();
    // Starts from where the gates hang now, so a move that interrupts another carries on from that
    // height without a jump.
    _start = gates ? gates->LocalPosition() : Vector3::Zero();
}

void RollerGates::ApplyMove(float s) {
    if (const auto gates = _gates.lock()) gates->SetLocalPosition(_start + (_target - _start) * s);
    // A world height, measured from this object and not from the moving gates. With the object at
    // y 10 and a setting of 3, a segment at 12.9 is shown and one at 13.2 is hidden. The gates are
    // moved first, so segments attached to them are judged at their new height.
    const float hideAbove = Transform()->Position().y + _hideSegmentsHeight;
    for (const auto& segment : _segments) {
        const auto transform = segment.lock();
        if (!transform) continue;
        const auto object = transform->GameObject();
        const bool show = transform->Position().y < hideAbove;
        // Calls SetActive only when the state really changes, as this runs for every segment on
        // each step.
        if (object && object->ActiveSelf() != show) object->SetActive(show);
    }
}

// --- generator

void Generator::Register(Engine::TypeBuilder<Generator> type) {
    type.Field("delayToActivate", &Generator::_delayToActivate)
        .Field("view", &Generator::_view)
        .Field("timeRemaining_Text", &Generator::_timeRemaining_Text)
        .Field("progressBar", &Generator::_progressBar)
        .Field("lamps_Open", &Generator::_lamps_Open)
        .Field("lamps_Closed", &Generator::_lamps_Closed)
        .Field("activate_Event", &Generator::_activate_Event);
}

// Returns after starting the countdown; listeners of the event hear of it only when the delay is
// over.
void Generator::Activate() { StartRoutine(Countdown()); }

Engine::Routine Generator::Countdown() {
    if (const auto view = _view.lock()) view->Show();
    if (const auto lamps = _lamps_Open.lock()) lamps->SetActive(true);
    if (const auto lamps = _lamps_Closed.lock()) lamps->SetActive(true);
    float elapsed = 0.0f;
    while (elapsed < _delayToActivate) {
        // Waits before adding time, so the frame in which the generator was started does not count
        // towards the delay.
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
        if (const auto bar = _progressBar.lock()) bar->SetFillAmount(elapsed / _delayToActivate);
        if (const auto text = _timeRemaining_Text.lock()) text->SetText(Game::Meta::UIUseCases::GetLocalizeFormatTime(_delayToActivate - elapsed));
    }
    if (const auto view = _view.lock()) view->Hide();
    // Raised after the view is hidden. The open lamps, lit since the start, stay on, and the
    // closed ones go out once the listeners have run.
    _activate_Event.Invoke();
    if (const auto lamps = _lamps_Closed.lock()) lamps->SetActive(false);
}

// --- teleport

void TeleportPlayer::Register(Engine::TypeBuilder<TeleportPlayer> type) {
    type.Field("teleportPoint", &TeleportPlayer::_teleportPoint).Field("SelfPoint", &TeleportPlayer::SelfPoint).Field("canTeleport", &TeleportPlayer::_canTeleport);
}

void TeleportPlayer::Teleport() {
    if (!_canTeleport) return;
    const auto destination = _teleportPoint.lock();
    // The destination is another TeleportPlayer, and the player lands on that one's SelfPoint, so
    // two of them can lead to each other.
    const auto point = destination ? destination->SelfPoint.lock() : nullptr;
    if (!point) {
        Engine::Log::Error("TeleportPlayer: no destination point", this);
        return;
    }
    TeleportToPosition(point->Position());
}

// Takes any position and needs no destination object, but obeys the same _canTeleport switch.
void TeleportPlayer::ChangePlayerPosition(Vector3 position) {
    if (_canTeleport) TeleportToPosition(position);
}

void TeleportPlayer::TeleportToPosition(Vector3 position) {
    using Corvel::Contexts::GameContextAPI;
    using Corvel::Objects::CoreAPI;
    const auto context = Game::Core::Player::GameContext::Instance();
    // The context and the player are checked before anything is touched, so a missing one leaves
    // player and camera where they are.
    if (!context) return;
    const auto playerValue = GameContextAPI::GetPlayer(*context);
    const auto player = playerValue ? playerValue->Value() : nullptr;
    if (!player) return;
    const auto controller = CoreAPI::GetCharacterController(*player);
    // The character controller is off while the position is written directly, so it takes no part
    // in the jump. A player without one is moved all the same.
    if (controller) controller->SetEnabled(false);
    if (const auto transform = CoreAPI::GetTransform(*player)) transform->SetPosition(position);
    if (controller) controller->SetEnabled(true);
    // The camera is moved in the same call, offset from the new position, instead of being left
    // behind at the old place.
    if (const auto camera = GameContextAPI::GetPlayerCamera(*context)) camera->TeleportCamera(position + CAMERA_OFFSET);
}
