/*
 * Records who holds a grip point and turns its two marker transforms into positions. SetEnemy does
 * not test IsFree, so a caller must do that first or the new holder replaces the old one.
 */
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/GripPoint.h"

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/GripPointInstaller.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

void GripPoint::SetEnemy(Corvel::Entities::IEntity& entity) {
    // The flag is kept apart from this weak pointer: if the holder is destroyed, Entity() becomes
    // null, but IsFree() stays false until ClearEnemy.
    _entity = Corvel::Entities::SceneEntity::Cast(&entity);
    _isFree = false;
}

void GripPoint::ClearEnemy() {
    _entity.reset();
    _isFree = true;
}

Engine::Vector3 GripPoint::GetGripPoint() const {
    auto point = _point.lock();
    // Without a live transform the result is the zero vector.
    return point ? point->Position() : Engine::Vector3::Zero();
}

Engine::Vector3 GripPoint::GetGroundPosition() const {
    auto point = _groundPoint.lock();
    return point ? point->Position() : Engine::Vector3::Zero();
}

static const Engine::TypeRegistration<GripPoint> s_gripPoint{"Game::Gameplay::GripPoint"};
static const Engine::TypeRegistration<GripPointInstaller::Variable> s_variable{
    "Corvel::Elements::ReactiveVariable<std::shared_ptr<Game::Gameplay::GripPoint>>"};
static const Engine::TypeRegistration<GripPointInstaller> s_installer{"Game::Gameplay::GripPointInstaller"};

} // namespace Game::Gameplay
