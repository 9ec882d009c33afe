/*
 * Moves the follow camera once per LateUpdate in a fixed chain: choose a look point, probe the
 * room around it, derive the wanted distance, borders and position, then ease the real camera
 * there and adjust its near plane. Construct supplies the sensor without which the chain does not
 * run, and Start derives the view constants that the room fitting needs. State carries over
 * between frames: the last camera distance sets the reach of the next look-ahead, and the doorway
 * flag decides the look point and the smoothing rates.
 */
#include "Game/Gameplay/Player/CameraSystem/SmoothCameraController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UICalls.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/InteractiveObjects/InteractiveController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Utils/Raycast_SM.h"

using Engine::Vector3;
using ZARN::StaticMethods::Raycast_SM;

namespace {

// The camera sits at lower z than the hero, so this direction runs from the hero towards the
// camera.
const Vector3 BACK{0.0f, 0.0f, -1.0f};
constexpr float PROBE_OFFSET = 0.6f;
// Serves both as the sideways limit for staying in a doorway and as the divisor of the extra
// pull-back there.
constexpr float DOORWAY_HALF_WIDTH = 1.4f;
constexpr float NEAR_PLANE = 0.2f;
constexpr float NEAR_PLANE_MARGIN = 0.1f;
constexpr float NEAR_PLANE_PROBE_REACH = 100.0f;

// a below the lower limit takes the lower limit, else above the upper one takes the upper one.
float Limit(float value, float lower, float upper)
{
    // The lower test comes first, which matters if the bounds cross: with lower 3 and upper 2, a
    // value of 2.5 gives 3 but a value of 4 gives 2.
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

} // namespace

void SmoothCameraController::Construct(const std::shared_ptr<Engine::Transform>& target)
{
    // Must be set before InitBorders, which centres the borders on this sensor.
    _sensorObject = target;
    if (auto interactive = GetComponent<InteractiveController>()) interactive->Construct(target);
    InitBorders();

    // Cleared first so that an early return leaves no value of a former player behind.
    // LookAheadPoint reads null as not aiming and not moving. The values belong to the player
    // current at this moment, so a change of hero needs another Construct.
    _isAiming = nullptr;
    _moveDirection = nullptr;
    auto context = Game::Core::Player::GameContext::Instance();
    if (!context) return;
    auto player = Corvel::Contexts::GameContextAPI::GetPlayer(*context);
    if (!player || !player->Value()) return;
    _isAiming = Corvel::Objects::WeaponAPI::GetIsAiming(*player->Value());
    _moveDirection = Corvel::Objects::CoreAPI::GetLateralVelocity(*player->Value());
}

void SmoothCameraController::TeleportCamera(Vector3 position)
{
    // The transform and both smoothing stages are set together; if one kept its old value, the
    // next LateUpdate would ease from there instead of staying at the new place.
    if (auto camera = CameraTransform()) camera->SetPosition(position);
    _cameraPosition = position;
    _smoothPosition = position;
    InitBorders();
}

void SmoothCameraController::ChangeCameraDistance()
{
    auto slider = _cameraDistance_Slider.lock();
    if (!slider) return;
    _maxCameraDistanceZ = slider->Value();
    // Scaling by ten around the rounding keeps one decimal: 3.14 becomes 31.4, then 31, then 3.1.
    if (auto label = _cameraDistance_Text.lock())
        label->SetText(fmt::format("{}", Engine::Mathf::Round(_maxCameraDistanceZ * 10.0f) / 10.0f));
}

void SmoothCameraController::InitBorders()
{
    auto sensor = _sensorObject.lock();
    if (!sensor) return;
    const Vector3 s = sensor->Position();
    // A starting window around the sensor, used until probes move it: a sensor at x 5, y 2 gives 3
    // to 7 across and 1 to 3 upwards.
    _upBorder = s.y + 1.0f;
    _downBorder = s.y - 1.0f;
    _leftBorder = s.x - 2.0f;
    _rightBorder = s.x + 2.0f;
}

std::shared_ptr<Engine::Transform> SmoothCameraController::CameraTransform() const
{
    if (auto camera = _cameraTransform.lock()) return camera;
    return Transform();
}

void SmoothCameraController::Start()
{
    // Both sizes are cast before dividing, as an integer division would drop the fraction of the
    // ratio.
    _aspectRatio = static_cast<float>(Engine::Rendering::Screen::Width()) / static_cast<float>(Engine::Rendering::Screen::Height());
    _currentCameraSmooth = _cameraSmooth;
    _currentBordersSmooth = _bordersSmooth;
    const float fieldOfView = _camera.lock() ? _camera.lock()->FieldOfView() : 60.0f;
    // Distance needed per unit of visible height, from height = 2 * distance * tan(angle / 2). At
    // 60 degrees it is 0.5 / 0.577 = 0.866, so a maximum distance of 3.5 shows a height of about
    // 4.04. With an aspect ratio of 2 the width constant is 0.433 and the maximum width about
    // 8.08.
    _distanceByHeight_Const = 0.5f / Engine::Mathf::Tan(fieldOfView * Engine::Mathf::Deg2Rad / 2.0f);
    _maxHeight_Const = _maxCameraDistanceZ / _distanceByHeight_Const;
    _distanceByWidth_Const = _distanceByHeight_Const / _aspectRatio;
    _maxWidth_Const = _maxCameraDistanceZ / _distanceByWidth_Const;
    if (auto camera = CameraTransform()) _cameraPosition = _smoothPosition = camera->Position();
    InitBorders();
}

Vector3 SmoothCameraController::Hit(Vector3 origin, Vector3 direction, float reach)
{
    ++_rayCount;
    return Raycast_SM::GetRaycastHitPosition(origin, direction, reach, _sensorLayerMask, 0.0f);
}

Vector3 SmoothCameraController::TwoRayProbe(Vector3 origin, Vector3 direction, float reach)
{
    // Two parallel rays, 1.2 apart in x, keep a narrow gap or beam from deciding alone. Heights
    // less than 2 apart give the higher one (3 and 4 give 4), larger differences the lower one (3
    // and 8 give 3). For z the hit nearer the camera side wins.
    const Vector3 a = Hit({origin.x - PROBE_OFFSET, origin.y, origin.z}, direction, reach);
    const Vector3 b = Hit({origin.x + PROBE_OFFSET, origin.y, origin.z}, direction, reach);
    const float y = std::fabs(a.y - b.y) < 2.0f ? std::max(a.y, b.y) : std::min(a.y, b.y);
    return {origin.x, y, std::min(a.z, b.z)};
}

Vector3 SmoothCameraController::LookAheadPoint(const Engine::Transform& sensor, Vector3 p)
{
    const bool aiming = _isAiming && _isAiming->Value();
    // Steps back towards the near wall by at most 1, then starts the facing ray 0.1 in front of
    // that point so that it does not begin on the wall's surface.
    const Vector3 b = Hit(p, BACK, 1.0f);
    const float sideways = _moveDirection ? std::fabs(_moveDirection->Value().x) : 0.0f;
    // Aiming uses the full reach; otherwise sideways speed scales it. With the default
    // coefficients a speed of 5 gives 0.7, and at camera distance 3 the reach is 0.7 * 1.14 * 3 =
    // 2.39, against 3.42 when aiming.
    const float f = aiming ? 1.0f
                           : Engine::Mathf::Clamp(_movementAimDistanceCoefficient * sideways, _minMovementAimDistanceCoefficient, 1.0f);
    // A negative x scale mirrors the hero, so multiplying by it turns the ray to the side the hero
    // faces.
    const Vector3 facing = sensor.Right() * sensor.LossyScale().x;
    // The distance is the one from the previous frame, since UpdateBordersAndTarget runs later; it
    // is still 0 on the first update.
    const Vector3 h = Hit({b.x, b.y, b.z + 0.1f}, facing, f * _maxCameraAimDistanceCoefficient * _cameraDistanceZ);
    // Stops at nine tenths of the way in x and y, which keeps the point short of a wall that was
    // hit: a hit 2 to the right leads by 1.8.
    Vector3 point{p.x + 0.9f * (h.x - p.x), p.y + 0.9f * (h.y - p.y), h.z};
    if (!aiming) point.y += _sensorOrigin_OffsetY;
    return point;
}

bool SmoothCameraController::FindDoorway(Vector3 p)
{
    const float check = _frontDoorwayCheckDistance;
    // A doorway is a near wall on both sides of the hero with a much deeper ray between them. With
    // p.z 0, side hits at -1.5 and -1.6 and a middle hit at -6, the sides differ by 0.1 and the
    // middle lies 4.5 deeper, so it counts. The early returns save the remaining rays.
    const Vector3 h1 = Hit({p.x - 1.0f, p.y, p.z}, BACK, check + 1.0f);
    if (p.z - h1.z > check) return false;
    const float z2 = Hit({p.x + 1.0f, p.y, p.z}, BACK, check + 1.0f).z;
    // The two side rays must meet one wall.
    if (h1.z - z2 < -0.5f || p.z - z2 > check || h1.z - z2 > 0.5f) return false;
    const float z3 = Hit(p, BACK, check + 10.0f).z;
    if (h1.z - z3 <= 1.0f) return false;
    _cameraInFrontDoor = true;
    // Adding 1 undoes the side ray's offset and gives the hero's x. The 0.02 moves the point just
    // beyond the wall's face, so the later probes measure the opening and not the room.
    _frontDoorPosition = {h1.x + 1.0f, h1.y, h1.z - 0.02f};
    _currentCameraSmooth = _cameraSmooth_InDoorway;
    _currentBordersSmooth = _bordersSmooth_InDoorway;
    return true;
}

void SmoothCameraController::LeaveDoorway()
{
    _cameraInFrontDoor = false;
    _currentCameraSmooth = _cameraSmooth;
    _currentBordersSmooth = _bordersSmooth;
}

void SmoothCameraController::UpdateBordersAndTarget(Vector3 o, Vector3 p, float backZ, float dt)
{
    // The clamp stops a long frame from overshooting the target. A rate of 0 leaves the borders
    // where they are.
    const float k = Engine::Mathf::Clamp(_currentBordersSmooth * dt, 0.0f, 1.0f);
    const float top = TwoRayProbe(o, Vector3::Up(), _sensorRadius).y;
    const float bottom = Hit(o, Vector3::Down(), _sensorRadius).y;
    const float left = Hit(o, Vector3::Left(), _sensorRadius).x;
    const float right = Hit(o, Vector3::Right(), _sensorRadius).x;
    float height = top - bottom;
    float width = right - left;

    // The tighter side of the room decides. With aspect ratio 2, a room 3 high and 10 wide
    // compares 6 with 10, so height wins: 3 * 0.866 = 2.6.
    const float distance = height * _aspectRatio < width ? height * _distanceByHeight_Const : width * _distanceByWidth_Const;
    _cameraDistanceZ = Engine::Mathf::Clamp(distance, _minCameraDistanceZ, _maxCameraDistanceZ);

    // A room lower than the view pins the camera at its middle; a taller one lets it travel.
    if (height > _maxHeight_Const) height = _cameraDistanceZ / _distanceByHeight_Const;
    // Half the visible height is kept from floor and ceiling. A room 3 high puts both borders at
    // 1.5, its middle. One 6 high, seen from 3.5, shows 4.04, so the camera may travel from 2.02
    // to 3.98 above the floor.
    _downBorder = Engine::Mathf::Lerp(_downBorder, bottom + height / 2.0f, k);
    _upBorder = Engine::Mathf::Lerp(_upBorder, top - height / 2.0f, k);
    if (width > _maxWidth_Const) width = _cameraDistanceZ / _distanceByWidth_Const;
    _leftBorder = Engine::Mathf::Lerp(_leftBorder, left + width / 2.0f, k);
    _rightBorder = Engine::Mathf::Lerp(_rightBorder, right - width / 2.0f, k);

    // Pulls back further by the gap to the wall behind, but by no more than a third of the
    // distance: at distance 3, a gap of 0.5 gives 3.5 in total and a gap of 5 gives 4.
    _cameraPosition.z = o.z - _cameraDistanceZ - std::min(o.z - backZ, _cameraDistanceZ / 3.0f);
    _cameraPosition.x = Limit(o.x, _leftBorder, _rightBorder);
    _cameraPosition.y = Limit(o.y, _downBorder, _upBorder);
    // The extra pull-back is 3 at the door plane and shrinks as the hero moves away from it, to 2
    // at a depth of 1.4.
    if (_cameraInFrontDoor) _cameraPosition.z -= 3.0f - (p.z - _frontDoorPosition.z) / DOORWAY_HALF_WIDTH;
}

void SmoothCameraController::UpdateNearPlane(Vector3 p, float backZ, float cameraZ, float dt)
{
    auto camera = _camera.lock();
    if (!camera) return;
    ++_rayCount;
    const int walls = Engine::Physics::RaycastAll(p, BACK, _allHits, NEAR_PLANE_PROBE_REACH, _sensorLayerMask);
    float wanted = NEAR_PLANE;
    // A second wall means something may stand between the near wall and the camera. With the wall
    // at z -2 and the camera at -5 the plane goes to 2.9, cutting whatever is closer. A camera
    // level with or past the wall would give zero or less, so the normal plane is used.
    if (walls >= 2 && !_cameraInFrontDoor) {
        wanted = backZ - cameraZ - NEAR_PLANE_MARGIN;
        if (wanted <= 0.0f) wanted = NEAR_PLANE;
    }
    camera->SetNearClipPlane(Engine::Mathf::Lerp(camera->NearClipPlane(), wanted, Engine::Mathf::Clamp(dt, 0.0f, 1.0f)));
}

void SmoothCameraController::LateUpdate()
{
    _rayCount = 0;
    auto sensor = _sensorObject.lock();
    auto camera = CameraTransform();
    if (!sensor || !camera) return;
    const float dt = Engine::Time::DeltaTime();
    const Vector3 p = sensor->Position();

    Vector3 o;
    if (_cameraInFrontDoor) {
        const float sideways = p.x - _frontDoorPosition.x;
        const float depth = p.z - _frontDoorPosition.z;
        // Leaving looks ahead at once; a new doorway is searched for from the next frame on.
        if (sideways > DOORWAY_HALF_WIDTH || sideways < -DOORWAY_HALF_WIDTH || depth < 0.0f || depth > _frontDoorwayCheckDistance) {
            LeaveDoorway();
            o = LookAheadPoint(*sensor, p);
        } else {
            o = _frontDoorPosition;
        }
    } else {
        o = FindDoorway(p) ? _frontDoorPosition : LookAheadPoint(*sensor, p);
    }

    _lookPoint = o;

    // The wall behind the hero, seen from the sensor; the target and the near plane both use it.
    const float backZ = TwoRayProbe(p, BACK, _sensorRadius).z;
    UpdateBordersAndTarget(o, p, backZ, dt);

    // A nearer camera follows faster.
    const float t = Engine::Mathf::Clamp(_currentCameraSmooth * dt * _maxCameraDistanceZ / _cameraDistanceZ, 0.0f, 1.0f);
    // Eased twice with the same factor: the smoothed point chases the target and the camera chases
    // that point, which softens sudden jumps of the target.
    _smoothPosition = Vector3::Lerp(_smoothPosition, _cameraPosition, t);
    camera->SetPosition(Vector3::Lerp(camera->Position(), _smoothPosition, t));

    // Reads the camera's z after the move, so the plane fits the position of this frame.
    UpdateNearPlane(p, backZ, camera->Position().z, dt);
}

void SmoothCameraController::Register(Engine::TypeBuilder<SmoothCameraController> type)
{
    // These strings are the keys under which the fields are bound, so renaming one also affects
    // data that uses the key.
    type.Field("sensorObject", &SmoothCameraController::_sensorObject)
        .Field("sensorLayerMask", &SmoothCameraController::_sensorLayerMask)
        .Field("sensorRadius", &SmoothCameraController::_sensorRadius)
        .Field("sensorOrigin_OffsetY", &SmoothCameraController::_sensorOrigin_OffsetY)
        .Field("cameraTransform", &SmoothCameraController::_cameraTransform)
        .Field("camera", &SmoothCameraController::_camera)
        .Field("cameraSmooth", &SmoothCameraController::_cameraSmooth)
        .Field("cameraSmooth_InDoorway", &SmoothCameraController::_cameraSmooth_InDoorway)
        .Field("bordersSmooth", &SmoothCameraController::_bordersSmooth)
        .Field("bordersSmooth_InDoorway", &SmoothCameraController::_bordersSmooth_InDoorway)
        .Field("maxCameraAimDistanceCoefficient", &SmoothCameraController::_maxCameraAimDistanceCoefficient)
        .Field("minMovementAimDistanceCoefficient", &SmoothCameraController::_minMovementAimDistanceCoefficient)
        .Field("movementAimDistanceCoefficient", &SmoothCameraController::_movementAimDistanceCoefficient)
        .Field("minCameraDistanceZ", &SmoothCameraController::_minCameraDistanceZ)
        .Field("maxCameraDistanceZ", &SmoothCameraController::_maxCameraDistanceZ)
        .Field("frontDoorwayCheckDistance", &SmoothCameraController::_frontDoorwayCheckDistance)
        .Field("cameraDistance_Slider", &SmoothCameraController::_cameraDistance_Slider)
        .Field("cameraDistance_Text", &SmoothCameraController::_cameraDistance_Text);
}

static const Engine::TypeRegistration<SmoothCameraController> s_type{"SmoothCameraController"};
// The tuning slider calls it from scene data.
static const bool s_calls = (Engine::UI::UICalls::Add<&SmoothCameraController::ChangeCameraDistance>("ChangeCameraDistance"), true);
