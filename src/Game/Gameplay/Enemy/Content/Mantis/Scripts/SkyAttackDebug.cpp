/*
 * Visual aids for tuning the Mantis sky attack: one type draws the strike box, the other runs
 * navigation queries between two placed points and moves marker transforms to the results. The
 * query methods first fetch both points through Ends and quit without a log if either is gone.
 * Results reach the markers through Move, and the log tells which query answered.
 */
#include <fmt/format.h>

#include <string>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshHit.h"
#include "Engine/Nav/NavMeshPath.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyValues.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/NavMeshSkyAttackDebug.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/OverlapExplosionBoxBehaviour.h"
#include "Game/Gameplay/Player/Movement/NavMeshUseCases.h"
#include "Game/Gameplay/Player/Weapon/PhysicsUseCases.h"
#include "Game/Utils/P.h"

namespace Game::Gameplay {

using Engine::Vector3;

namespace {

std::string Text(Vector3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

// The markers are held weakly, so one that is gone is skipped; the callers log either way.
void Move(const std::weak_ptr<Engine::Transform>& point, Vector3 position) {
    if (auto live = point.lock()) live->SetPosition(position);
}

} // namespace

// --- OverlapExplosionBoxBehaviour

void OverlapExplosionBoxBehaviour::OnDebugDraw(Corvel::Entities::IEntity& entity) {
    const auto transform = Corvel::Objects::CoreAPI::GetTransform(entity);
    if (!transform) return;
    // The setting is a full edge length while the draw call takes half extents: a size of 3 gives
    // 1.5, drawn 3 wide and 0.4 high. With the identity rotation the box stays aligned to the
    // world axes however the entity turns.
    const float half = EnemyValues::ValueOf(Corvel::Objects::AbilitiyAPI::GetExplosionBoxSize(entity)) / 2.0f;
    PhysicsUseCases::DebugDrawOverlapBox(transform->Position(), {half, HALF_HEIGHT, half}, Engine::Quaternion::Identity(), YELLOW);
}

// --- NavMeshSkyAttackDebug

int NavMeshSkyAttackDebug::MaskOf(int areaLayer) {
    // A negative layer means no filter; 0 is a layer like the others and goes through the mask
    // lookup.
    return areaLayer < 0 ? Engine::Nav::NavMesh::ALL_AREAS : Game::Core::NavMeshUseCases::GetAreaMask(areaLayer);
}

// Writes the outputs only when both points are alive, so callers must check the result before
// using them.
bool NavMeshSkyAttackDebug::Ends(Vector3& source, Vector3& target) const {
    const auto from = _sourcePoint.lock();
    const auto to = _targetPoint.lock();
    if (!from || !to) return false;
    source = from->Position();
    target = to->Position();
    return true;
}

void NavMeshSkyAttackDebug::Update() {
    Vector3 source, target, point;
    if (!Ends(source, target)) return;
    // Takes the layer itself, not a mask from MaskOf as the other queries do.
    if (Game::Core::NavMeshUseCases::GetGroundClosetPointInDifferentBorders(source, target, _areaLayer, point, _surfaceMask.value))
        SetThirdDebugPoint(point);
}

void NavMeshSkyAttackDebug::CheckPoint() {
    Vector3 source, target;
    if (!Ends(source, target)) return;
    Engine::Nav::NavMeshPath path;
    // The empty check must come before back(), which needs at least one corner.
    if (!Engine::Nav::NavMesh::CalculatePath(source, target, MaskOf(_areaLayer), path) || path.Corners().empty()) return;
    const Vector3 last = path.Corners().back();
    P::Log("Last position = " + Text(last));
    Move(_debugPoint, last);
}

void NavMeshSkyAttackDebug::RaycastPoint() {
    Vector3 source, target;
    if (!Ends(source, target)) return;
    Engine::Nav::NavMeshHit hit;
    // On a miss the marker keeps its earlier place.
    if (Engine::Nav::NavMesh::Raycast(source, target, hit, MaskOf(_areaLayer))) {
        Move(_debugPoint, hit.position);
        P::Log("Found point");
    } else {
        P::Log("Didn't find point");
    }
}

// Filters by the layer passed in, not by _areaLayer, and marks the path's first corner, where
// CheckPoint marks the last.
void NavMeshSkyAttackDebug::FindClosetEdge(int areaLayer) {
    Vector3 source, target;
    if (!Ends(source, target)) return;
    Engine::Nav::NavMeshPath path;
    if (!Engine::Nav::NavMesh::CalculatePath(source, target, MaskOf(areaLayer), path) || path.Corners().empty()) return;
    P::Log("Calculate path");
    SetDebugPoint(path.Corners().front());
}

void NavMeshSkyAttackDebug::SetDebugPoint(Vector3 position) {
    Move(_debugPoint, position);
    P::Log("Found point");
}

void NavMeshSkyAttackDebug::SetSecondDebugPoint(Vector3 position) {
    Move(_secondDebugPoint, position);
    P::Log("Found second point");
}

void NavMeshSkyAttackDebug::SetThirdDebugPoint(Vector3 position) {
    Move(_thirdDebugPoint, position);
    P::Log("Found third point");
}

// Constructed during static initialisation; the names are plain strings, so renaming a class does
// not change them.
static const Engine::TypeRegistration<OverlapExplosionBoxBehaviour> s_overlapBox{"Game::Gameplay::OverlapExplosionBoxBehaviour"};
static const Engine::TypeRegistration<NavMeshSkyAttackDebug> s_skyAttackDebug{"Game::Gameplay::NavMeshSkyAttackDebug"};

} // namespace Game::Gameplay
