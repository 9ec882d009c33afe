/*
 * Implements tools for checking and building scenes, walls that fade when they block the view, and
 * a free-flying camera. The checks and wire placement run only when called, and the checks store
 * their findings for later reading. VisualObstacleAlpha works each frame from the positions of
 * camera and player. For the free camera, FixedTouchField turns a held pointer into a per-frame
 * movement, which FreeCam::Update adds to its stored angles; its button and slider methods change
 * the state that Update and Move read.
 */
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/ArtTools/FindMissingSprites.h"
#include "Game/Gameplay/ArtTools/FixedTouchField.h"
#include "Game/Gameplay/ArtTools/FreeCam.h"
#include "Game/Gameplay/ArtTools/FreeCamButtonDisabler.h"
#include "Game/Gameplay/ArtTools/PowerlineTowerWirePlacement.h"
#include "Game/Gameplay/ArtTools/SceneMaterialChecker.h"
#include "Game/Gameplay/ArtTools/VisualObstacleAlpha.h"
#include "Game/Gameplay/ArtTools/WirePlacement.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Utils/P.h"

// FindMissingSprites

void FindMissingSprites::FindSprites()
{
    // Clearing first keeps repeated searches from listing a renderer twice.
    _missingSprites.clear();
    for (const auto& renderer : GetComponentsInChildren<Engine::Rendering::SpriteRenderer>(true))
        if (!renderer->Sprite()) _missingSprites.push_back(renderer);
}

// Works on the list from the last FindSprites call and does not look at the sprites again, so run
// that search just before. The whole game object is destroyed, not only its renderer.
void FindMissingSprites::DeleteSprites()
{
    // Liveness is tested at each turn, since destroying one object can also take a later entry
    // with it, such as a renderer on a child.
    for (const auto& held : _missingSprites)
        if (auto renderer = held.lock(); Engine::IsAlive(renderer)) DestroyImmediate(renderer->GameObject());
    _missingSprites.clear();
}

// Drops entries destroyed since the search, so the result can be shorter than the stored list.
std::vector<std::shared_ptr<Engine::Rendering::SpriteRenderer>> FindMissingSprites::MissingSprites() const
{
    std::vector<std::shared_ptr<Engine::Rendering::SpriteRenderer>> live;
    for (const auto& held : _missingSprites)
        if (auto renderer = held.lock(); Engine::IsAlive(renderer)) live.push_back(std::move(renderer));
    return live;
}

void FindMissingSprites::Register(Engine::TypeBuilder<FindMissingSprites> type)
{
    type.Field("missingSprites", &FindMissingSprites::_missingSprites);
}

// Wires

void WirePlacement::PlaceWire()
{
    auto wire = _wire.lock();
    auto finish = _finishPosition.lock();
    if (!wire || !finish) return;
    // The direction runs from the finish point towards the wire, so this transform's forward axis
    // points away from the finish.
    Transform()->SetRotation(Engine::Quaternion::LookRotation(wire->Position() - finish->Position()));
    // _offsetX converts distance into scale: 12 units at a factor of 0.5 give a scale of 6. Only
    // the axis chosen by _sizeZ changes, so the wire keeps its thickness.
    const float length = Engine::Vector3::Distance(Transform()->Position(), finish->Position()) * _offsetX;
    Engine::Vector3 scale = wire->LocalScale();
    (_sizeZ ? scale.z : scale.x) = length;
    wire->SetLocalScale(scale);
}

void PowerlineTowerWirePlacement::PlaceWires()
{
    auto next = _nextTower.lock();
    if (!next) return;
    // Wires pair up by index, so both towers must list them in the same order. With 3 wires here
    // and 2 on the next tower, the first two are placed, then the error is logged and the loop
    // ends. Extra positions on the next tower are ignored.
    for (std::size_t i = 0; i < WirePositions.size(); ++i) {
        if (i >= next->WirePositions.size()) {
            Engine::Log::Error("Next powerline tower have less wire positions then current!", this);
            return;
        }
        auto own = WirePositions[i].lock();
        auto other = next->WirePositions[i].lock();
        // An empty slot on either side skips that pair only, and the later wires keep their
        // partners.
        if (!own || !other) continue;
        own->SetRotation(Engine::Quaternion::LookRotation(own->Position() - other->Position()));
        Engine::Vector3 scale = own->LocalScale();
        scale.z = Engine::Vector3::Distance(own->Position(), other->Position()) * _offsetX;
        own->SetLocalScale(scale);
    }
}

void PowerlineTowerWirePlacement::Register(Engine::TypeBuilder<PowerlineTowerWirePlacement> type)
{
    type.Field("nextTower", &PowerlineTowerWirePlacement::_nextTower)
        .Field("offsetX", &PowerlineTowerWirePlacement::_offsetX)
        .Field("WirePositions", &PowerlineTowerWirePlacement::WirePositions);
}

// SceneMaterialChecker

void SceneMaterialChecker::CheckObjects()
{
    _objectsByMaterial.clear();
    const auto renderers = Engine::FindObjectsOfType<Engine::Rendering::Renderer>(true);
    for (const auto& renderer : renderers) {
        auto object = renderer->GameObject();
        // Objects without a material are logged with themselves as context and left out of the
        // map, though the total logged at the end still counts them.
        if (!renderer->SharedMaterial()) {
            Engine::Log::Error("Material is missing: " + object->Name(), object.get());
            continue;
        }
        // An object with several renderers of one material appears once for each. The keys are
        // shared pointers, so the materials listed stay alive until the next check clears the map.
        _objectsByMaterial[renderer->SharedMaterial()].push_back(object);
    }
    Game::P::Log(std::to_string(renderers.size()));
}

void SceneMaterialChecker::Register(Engine::TypeBuilder<SceneMaterialChecker> type)
{
    type.Field("objectsByMaterial", &SceneMaterialChecker::_objectsByMaterial);
}

// VisualObstacleAlpha

void VisualObstacleAlpha::Start()
{
    // With _debugOff the materials stay untouched and no camera is stored; Update returns early on
    // the same flag.
    if (_debugOff) return;
    auto camera = Engine::Rendering::Camera::Main();
    if (camera) _cameraTransform = camera->Transform();
    for (const auto& held : _wallObjects) {
        auto renderer = held.lock();
        if (!renderer) continue;
        auto material = renderer->Material();
        // The shader must accept the "_Alpha" value that SetAlpha writes later, so the swap comes
        // before any fading.
        material->SetShader("Shader Graphs/s_Transparent");
        material->SetRenderQueue(3000);
    }
}

// Needs a live camera, which Update checks before calling: the camera's position is used whenever
// the player is unknown or _checkHeroInZone is off.
bool VisualObstacleAlpha::InZone()
{
    auto camera = _cameraTransform.lock();
    auto player = _playerTransform.lock();
    Engine::Vector3 p = _checkHeroInZone && player ? player->Position() : camera->Position();
    const Engine::Vector3 own = Transform()->Position();
    const float cx = own.x + _zoneOffset.x, cy = own.y + _zoneOffset.y;
    // The zone is a rectangle in x and y, edges included; z plays no part. With own x 10, offset 1
    // and width 4 it spans 9 to 13.
    const bool inside = std::abs(p.x - cx) <= _zoneSize.x * 0.5f && std::abs(p.y - cy) <= _zoneSize.y * 0.5f;
    if (inside && !player) {
        // The hero is known once somebody stands in the zone.
        if (auto context = Game::Core::Player::GameContext::Instance()) {
            std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>> variable;
            // The lookup can fail at each stage: no player variable, a null one, or one with no
            // entity yet. _playerTransform then stays empty and the next frame inside the zone
            // tries again.
            if (Corvel::Contexts::GameContextAPI::TryGetPlayer(*context, variable) && variable && variable->Value())
                _playerTransform = Corvel::Objects::CoreAPI::GetTransform(*variable->Value());
        }
    }
    return inside;
}

void VisualObstacleAlpha::Update()
{
    if (_debugOff || !_cameraTransform.lock()) return;
    const bool inZone = InZone();
    // The branches run from strongest to weakest fade, so their order matters: a camera past the
    // full offset also meets the start condition below.
    const float a = Transform()->Position().z;
    const float c = _cameraTransform.lock()->Position().z;
    auto player = _playerTransform.lock();
    const float dt = Engine::Time::DeltaTime();
    float alpha = _currentAlpha;
    if (inZone && c >= a + _offsetZ_FullAlpha) {
        alpha = 0.0f;
    } else if (inZone && c >= a + _offsetZ_StartAlpha) {
        // s falls in a line from the semi-transparent alpha at the start offset to 0 at 0.6 before
        // the full offset. With a at 0, offsets -3.6 and -1 and semi alpha 0.5, a camera at z -2.6
        // is halfway: 0.5 * 1 / 2 = 0.25. Dividing dt by s makes the fade quicker as s shrinks.
        const float s = _semiTransparentAlpha * ((a + _offsetZ_FullAlpha - 0.6f) - c) /
                        (_offsetZ_FullAlpha - 0.6f - _offsetZ_StartAlpha);
        alpha += (s - 0.1f - alpha) * Engine::Mathf::Clamp01(dt / s);
    } else if (inZone && player && player->Position().z >= a) {
        // A step by a fraction of the remaining gap only creeps up on its target, so the aim lies
        // 0.02 past the limit to make alpha cross it. With a limit of 0.5 it aims at 0.48 and
        // stops once at or below 0.5. A wall already fainter stays as it is.
        if (alpha > _semiTransparentAlpha)
            alpha += (_semiTransparentAlpha - 0.02f - alpha) * Engine::Mathf::Clamp01(dt * _alphaSpeed);
    } else if (alpha < 1.0f) {
        // Aims past 1 for the same reason; the branch stops applying once alpha reaches 1.
        alpha += (1.1f - alpha) * Engine::Mathf::Clamp01(dt * _alphaSpeed);
    }
    // Materials are written only when a branch moved alpha, so a settled wall costs no updates.
    if (alpha != _currentAlpha) SetAlpha(alpha);
}

void VisualObstacleAlpha::SetAlpha(float alpha)
{
    // The stored value is where the next frame's fade begins.
    _currentAlpha = alpha;
    for (const auto& held : _wallObjects)
        if (auto renderer = held.lock()) renderer->Material()->SetFloat("_Alpha", alpha);
}

void VisualObstacleAlpha::Register(Engine::TypeBuilder<VisualObstacleAlpha> type)
{
    type.Field("offsetZ_FullAlpha", &VisualObstacleAlpha::_offsetZ_FullAlpha)
        .Field("offsetZ_StartAlpha", &VisualObstacleAlpha::_offsetZ_StartAlpha)
        .Field("zoneSize", &VisualObstacleAlpha::_zoneSize)
        .Field("zoneOffset", &VisualObstacleAlpha::_zoneOffset)
        .Field("checkHeroInZone", &VisualObstacleAlpha::_checkHeroInZone)
        .Field("wallObjects", &VisualObstacleAlpha::_wallObjects)
        .Field("semiTransparentAlpha", &VisualObstacleAlpha::_semiTransparentAlpha)
        .Field("alphaSpeed", &VisualObstacleAlpha::_alphaSpeed)
        .Field("debugOff", &VisualObstacleAlpha::_debugOff);
}

// FixedTouchField

void FixedTouchField::OnPointerDown(const Engine::UI::PointerEventData& eventData)
{
    Pressed = true;
    PointerId = eventData.pointerId;
    // Starting from the press position keeps the first movement from including the jump from where
    // the last drag ended.
    PointerOld = eventData.position;
}

void FixedTouchField::OnPointerUp(const Engine::UI::PointerEventData&) { Pressed = false; }

void FixedTouchField::Update()
{
    if (!Pressed) {
        TouchDist = Engine::Vector2::Zero();
        return;
    }
    const Engine::Input::InputSystem& input = Engine::Input::InputSystem::Current();
    // PointerId serves as a touch index while it lies within the current touches; any other id,
    // such as -1, reads the mouse.
    const Engine::Vector2 pointer = PointerId >= 0 && PointerId < input.TouchCount() ? input.GetTouch(PointerId).position
                                                                                      : input.MousePosition();
    // Holds the movement of this one frame. The old position must advance afterwards, or the same
    // distance would be counted again.
    TouchDist = pointer - PointerOld;
    PointerOld = pointer;
}

// FreeCam

void FreeCam::Start()
{
    // Without an action asset _movement stays null: the camera cannot fly but can still be turned.
    if (_actions) _movement = _actions->FindAction("FreeCamMovement");
}

void FreeCam::Update()
{
    if (_movement) Move(_movement->ReadValue<Engine::Vector2>());
    auto camera = _cameraTransform.lock();
    auto touch = _touchField.lock();
    if (_lockInput || !camera || !touch) return;
    // Unscaled time lets the camera turn while the game's time scale is 0. A drag of 20 at
    // sensitivity 10 over 0.02 s adds 4 degrees.
    const float dt = Engine::Time::UnscaledDeltaTime();
    _currentCameraRotation.x += touch->TouchDist.x * _lookSensivity * dt;
    // Subtracting makes an upward drag lower the pitch angle. std::clamp requires _minY not to
    // exceed _maxY; the default limits stop the view short of straight up or down.
    _currentCameraRotation.y =
        std::clamp(_currentCameraRotation.y - touch->TouchDist.y * _lookSensivity * dt, _minY, _maxY);
    // Angles are stored as yaw, pitch but Euler takes the pitch first, hence the swapped order.
    camera->SetLocalRotation(Engine::Quaternion::Euler(_currentCameraRotation.y, _currentCameraRotation.x, 0.0f));
}

void FreeCam::Move(Engine::Vector2 input)
{
    auto camera = _cameraTransform.lock();
    if (!camera || input.SqrMagnitude() < 1e-10f) return;
    // Vertical input follows the camera's up axis in XY mode and its forward axis in XZ mode. Both
    // turn with the camera, so the plane tilts with the view.
    const Engine::Vector3 axis = _moveXY ? camera->Up() : camera->Forward();
    const float step = Engine::Time::UnscaledDeltaTime() * _moveSpeed;
    camera->SetLocalPosition(camera->LocalPosition() + (axis * input.y + camera->Right() * input.x) * step);
}

void FreeCam::ShowValue(const std::weak_ptr<Engine::UI::Text>& label, float value)
{
    // Rounds to one decimal: 1.26 becomes 12.6, then 13, then 1.3.
    if (auto text = label.lock()) text->SetText(fmt::format("{}", Engine::Mathf::Round(value * 10.0f) / 10.0f));
}

void FreeCam::OpenFreeCam()
{
    auto camera = _cameraTransform.lock();
    auto main = Engine::Rendering::Camera::Main();
    if (camera && main) {
        camera->SetPosition(main->Transform()->Position());
        camera->SetRotation(Engine::Quaternion::Identity());
    }
    // Lets the virtual camera keep working while game time stands still; ExitFreeCam turns this
    // off again.
    if (auto rig = _virtualCamera.lock()) rig->SetIgnoreTimeScale(true);
    // Only the label changes here, not the time scale.
    if (auto text = _timeScaleText.lock()) text->SetText("0");
}

void FreeCam::ExitFreeCam()
{
    if (_lockInput) return;
    // If the slider reports this change to ChangeTimeScale, that sets the same zeros as the lines
    // below. Time is thus left stopped on exit, and whatever resumes the game has to set scale and
    // fixed step again.
    if (auto slider = _timeScaleSlider.lock()) slider->SetValue(0.0f);
    Engine::Time::SetTimeScale(0.0f);
    Engine::Time::SetFixedDeltaTime(0.0f);
    if (auto rig = _virtualCamera.lock()) rig->SetIgnoreTimeScale(false);
}

// Has no lock check of its own, since otherwise a locked camera could not be unlocked. Everything
// under _ui is hidden while locked, so the lock button has to sit outside it.
void FreeCam::SwitchLockInput()
{
    _lockInput = !_lockInput;
    if (auto ui = _ui.lock()) ui->SetActive(!_lockInput);
    if (auto text = _lockButtonText.lock()) text->SetText(_lockInput ? "Unlock input" : "Lock input");
}

void FreeCam::SwitchMovePlane()
{
    if (_lockInput) return;
    _moveXY = !_moveXY;
    if (auto text = _moveModeText.lock()) text->SetText(_moveXY ? "Move: XY" : "Move: XZ");
}

void FreeCam::ResetRotation()
{
    if (_lockInput) return;
    if (auto camera = _cameraTransform.lock()) camera->SetLocalRotation(Engine::Quaternion::Identity());
    // The stored angles must be cleared along with the transform, or the next Update would turn
    // the camera back to them.
    _currentCameraRotation = Engine::Vector2::Zero();
}

void FreeCam::ChangeTimeScale(float value)
{
    if (_lockInput) return;
    Engine::Time::SetTimeScale(value);
    // The fixed step shrinks with the time scale, so the number of fixed steps per real second
    // stays the same: at scale 0.5 the step is 0.01, still 50 a second.
    Engine::Time::SetFixedDeltaTime(value * 0.02f);
    ShowValue(_timeScaleText, value);
}

void FreeCam::ChangeMoveSpeed(float value)
{
    if (_lockInput) return;
    _moveSpeed = value;
    ShowValue(_moveSpeedText, value);
}

void FreeCam::ChangeCameraShaking(float value)
{
    if (_lockInput) return;
    auto rig = _virtualCamera.lock();
    // One slider value drives both strength and speed of the shake. Without a rig or noise only
    // the label changes.
    if (auto noise = rig ? rig->Noise() : nullptr) {
        noise->SetAmplitudeGain(value);
        noise->SetFrequencyGain(value);
    }
    ShowValue(_cameraShakingText, value);
}

void FreeCam::Register(Engine::TypeBuilder<FreeCam> type)
{
    // The found action, the current angles and the lock flag are not registered: they start afresh
    // and are filled while running.
    type.Field("cameraTransform", &FreeCam::_cameraTransform)
        .Field("virtualCamera", &FreeCam::_virtualCamera)
        .Field("actions", &FreeCam::_actions)
        .Field("lockButtonText", &FreeCam::_lockButtonText)
        .Field("moveModeText", &FreeCam::_moveModeText)
        .Field("ui", &FreeCam::_ui)
        .Field("touchField", &FreeCam::_touchField)
        .Field("lookSensivity", &FreeCam::_lookSensivity)
        .Field("maxY", &FreeCam::_maxY)
        .Field("minY", &FreeCam::_minY)
        .Field("moveSpeed", &FreeCam::_moveSpeed)
        .Field("moveXY", &FreeCam::_moveXY)
        .Field("timeScaleText", &FreeCam::_timeScaleText)
        .Field("timeScaleSlider", &FreeCam::_timeScaleSlider)
        .Field("moveSpeedText", &FreeCam::_moveSpeedText)
        .Field("moveSpeedSlider", &FreeCam::_moveSpeedSlider)
        .Field("cameraShakingText", &FreeCam::_cameraShakingText)
        .Field("cameraShakingSlider", &FreeCam::_cameraShakingSlider);
}

// These statics register the types as they are constructed; FreeCamButtonDisabler is included
// although it has no fields, so that its name is known too.
static const Engine::TypeRegistration<FindMissingSprites> s_missingSprites{"FindMissingSprites"};
static const Engine::TypeRegistration<WirePlacement> s_wire{"WirePlacement"};
static const Engine::TypeRegistration<PowerlineTowerWirePlacement> s_powerline{"PowerlineTowerWirePlacement"};
static const Engine::TypeRegistration<SceneMaterialChecker> s_materialChecker{"SceneMaterialChecker"};
static const Engine::TypeRegistration<VisualObstacleAlpha> s_obstacleAlpha{"VisualObstacleAlpha"};
static const Engine::TypeRegistration<FixedTouchField> s_touchField{"FixedTouchField"};
static const Engine::TypeRegistration<FreeCam> s_freeCam{"FreeCam"};
static const Engine::TypeRegistration<FreeCamButtonDisabler> s_buttonDisabler{"FreeCamButtonDisabler"};
