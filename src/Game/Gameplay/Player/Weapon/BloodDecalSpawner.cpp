/*
 * Searches around a hit for a surface to stain, using rays tried in a fixed order. SpawnBloodDecal
 * picks the rays and stops at the first that meets a collider; TryHit casts one ray and places the
 * decal.
 */
#include "Game/Gameplay/Player/Weapon/BloodDecalSpawner.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Pool/Pool.h"
#include "Game/Utils/Raycast_SM.h"

namespace Game::Gameplay {

void BloodDecalSpawner::SpawnBloodDecal(Engine::Vector3 hitPosition, Engine::Vector3 hitDirection) {
    // The far end of the first ray: a hit at (0, 1, 0) with direction (2, 0, 0) gives (2.5, 1, 0).
    // The next two rays start there, but still pass the hit position so that the decal faces the
    // hit.
    const Engine::Vector3 behind = hitPosition + hitDirection.Normalized() * 2.5f;
    if (TryHit(_layerMask, hitPosition, hitDirection, 2.5f, hitPosition).collider) return;
    if (TryHit(_layerMask, behind, Engine::Vector3::Forward(), 2.0f, hitPosition).collider) return;
    if (TryHit(_layerMask, behind, Engine::Vector3::Down(), 3.0f, hitPosition).collider) return;
    TryHit(_layerMask, hitPosition, Engine::Vector3::Down(), 3.0f, hitPosition);
}

Engine::Physics::RaycastHit BloodDecalSpawner::TryHit(Engine::LayerMask layerMask, Engine::Vector3 origin,
                                                      Engine::Vector3 direction, float maxDistance,
                                                      Engine::Vector3 rotationOrigin) {
    auto hit = ZARN::StaticMethods::Raycast_SM::GetRaycastHit(origin, direction, maxDistance, layerMask, 0.0f);
    // Without a decal template the hit is still returned, so the search ends there with nothing
    // placed.
    if (hit.collider && _decal) {
        const auto rotation = Engine::Quaternion::LookRotation(rotationOrigin - hit.point);
        if (auto decal = Engine::Pool::Spawn(_decal, hit.point, rotation)) Engine::Pool::Despawn(decal, DECAL_LIFE_TIME);
    }
    return hit;
}

static const Engine::TypeRegistration<BloodDecalSpawner> s_type{"Game::Gameplay::BloodDecalSpawner"};

} // namespace Game::Gameplay
