/*
 * Drives two objects for one world target: a marker placed on it and an arrow that turns from the
 * player toward it. SetPoint stores the target and switches the pointer on, and Update then
 * decides on each tick whether the arrow is needed by projecting the target through the main
 * camera. The enabled flag links them: Show and Hide change the marker at once, while the arrow
 * follows at the next Update.
 */
#include "Game/Meta/Quests/PointerController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Engine/Rendering/Screen.h"

namespace Game::Meta {

namespace {
// The point projects inside the screen rectangle (0 < x <= width, 0 < y <= height).
bool IsPointInCameraViewScreen(const Engine::Rendering::Camera& camera, const Engine::Vector3& point) {
    const Engine::Vector3 screen = camera.WorldToScreenPoint(point);
    // On a 1920 by 1080 screen, (1920, 1080) counts as inside and (0, 500) as outside.
    return screen.x > 0.0f && screen.x <= static_cast<float>(Engine::Rendering::Screen::Width()) && screen.y > 0.0f &&
           screen.y <= static_cast<float>(Engine::Rendering::Screen::Height());
}
} // namespace

static const Engine::TypeRegistration<PointerController> s_type{"Game::Meta::PointerController"};

void PointerController::Register(Engine::TypeBuilder<PointerController> type) {
    type.Field("pointer", &PointerController::_pointer)
        .Field("dynamicPointer", &PointerController::_dynamicPointer)
        .Field("targetPosition", &PointerController::_targetPosition)
        .Field("isEnabled", &PointerController::_isEnabled);
}

// Whatever isEnabled was loaded with, the pointer starts off and waits for Show or SetPoint.
void PointerController::Init(Corvel::Contexts::IContext&) { Hide(); }

void PointerController::SetPointerActive(bool active) {
    if (const auto pointer = _pointer.lock())
        if (const auto object = pointer->GameObject()) object->SetActive(active);
}

void PointerController::Show() {
    _isEnabled = true;
    SetPointerActive(true);
}

void PointerController::Hide() {
    _isEnabled = false;
    SetPointerActive(false);
}

void PointerController::SetPoint(const Engine::Vector3& targetPosition) {
    Show();
    _targetPosition = targetPosition;
    if (const auto pointer = _pointer.lock()) pointer->SetPosition(targetPosition);
}

void PointerController::Update(Corvel::Contexts::IContext& context, float) {
    const auto arrow = _dynamicPointer.lock();
    const auto arrowObject = arrow ? arrow->GameObject() : nullptr;
    if (!_isEnabled) {
        if (arrowObject) arrowObject->SetActive(false);
        return;
    }
    const auto player = Corvel::Contexts::GameContextAPI::GetPlayer(context);
    const auto entity = player ? player->Value() : nullptr;
    // Without a player there is no origin for the direction, so the arrow keeps its last state and
    // rotation.
    if (!entity) return;
    const auto playerTransform = Corvel::Objects::CoreAPI::GetTransform(*entity);
    if (!playerTransform || !arrowObject) return;
    const auto camera = Engine::Rendering::Camera::Main();
    // A missing main camera counts as off screen, so the arrow is shown then.
    const bool onScreen = camera && IsPointInCameraViewScreen(*camera, _targetPosition);
    arrowObject->SetActive(!onScreen);
    // A target at (5, 2, 0) and a player at (2, 2, 0) give (3, 0, 0), pointing from the player to
    // the target.
    const Engine::Vector3 direction = _targetPosition - playerTransform->Position();
    arrow->SetRotation(Engine::Quaternion::LookRotation(direction, Engine::Vector3(0.0f, 0.0f, 1.0f)));
}

} // namespace Game::Meta
