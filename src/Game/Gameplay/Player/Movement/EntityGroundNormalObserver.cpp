/*
 * Copies contact normals from a character controller into its entity's ground normal. Start and
 * OnEnable both lead to Listen, and OnDisable undoes it; the weak pointer to the controller
 * records whether a subscription exists.
 */
#include "Game/Gameplay/Player/Movement/EntityGroundNormalObserver.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/CoreAPI.h"

namespace Game::Core::Player {

using Corvel::Objects::CoreAPI;
using HitCallback = Engine::Action<const Engine::Physics::ControllerColliderHit&>;

void EntityGroundNormalObserver::Start() { Listen(); }

void EntityGroundNormalObserver::OnEnable() {
    // Before the start the hero may not be installed yet; Start listens then.
    if (HasStarted()) Listen();
}

void EntityGroundNormalObserver::OnDisable() { StopListening(); }

void EntityGroundNormalObserver::Listen() {
    // Prevents a double subscription when already listening. If that controller has been
    // destroyed, the lock fails and a new one can be taken.
    if (_listened.lock()) return;
    auto entity = _entity.lock();
    if (!entity) return;
    auto controller = CoreAPI::GetCharacterController(*entity);
    if (!controller) return;
    controller->OnControllerColliderHit.Subscribe(
        HitCallback::Bind<&EntityGroundNormalObserver::OnControllerColliderHit>(this));
    _listened = controller;
}

void EntityGroundNormalObserver::StopListening() {
    // A destroyed controller has taken its subscriptions with it, so only a living one needs the
    // removal.
    if (auto controller = _listened.lock())
        controller->OnControllerColliderHit.Unsubscribe(
            HitCallback::Bind<&EntityGroundNormalObserver::OnControllerColliderHit>(this));
    _listened.reset();
}

void EntityGroundNormalObserver::OnControllerColliderHit(const Engine::Physics::ControllerColliderHit& hit) {
    auto entity = _entity.lock();
    if (!entity) return;
    // Each contact overwrites the previous one, so with several in one move the last reported
    // remains.
    if (auto normal = CoreAPI::GetGroundNormal(*entity)) normal->SetValue(hit.normal);
}

void EntityGroundNormalObserver::Register(Engine::TypeBuilder<EntityGroundNormalObserver> type) {
    type.Field("entity", &EntityGroundNormalObserver::_entity);
}

static const Engine::TypeRegistration<EntityGroundNormalObserver> s_type{
    "Game::Core::Player::EntityGroundNormalObserver"};

} // namespace Game::Core::Player
