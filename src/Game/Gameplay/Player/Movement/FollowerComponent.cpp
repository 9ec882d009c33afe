/*
 * Copies the follow point's position to its own transform on every update, leaving rotation alone;
 * when the point is gone, the object stays where it last was.
 */
#include "Game/Gameplay/Player/Movement/FollowerComponent.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Core::Player {

void FollowerComponent::Update() {
    auto point = _followPoint.lock();
    auto own = Transform();
    if (Engine::IsAlive(point) && own) own->SetPosition(point->Position());
}

void FollowerComponent::Register(Engine::TypeBuilder<FollowerComponent> type) {
    type.Field("followPoint", &FollowerComponent::_followPoint);
}

static const Engine::TypeRegistration<FollowerComponent> s_type{"Game::Core::Player::FollowerComponent"};

} // namespace Game::Core::Player
