#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/RaycastHit.h"

namespace Game::Gameplay {

// Puts blood decals on the surfaces behind or below a hit: the first of four short rays that
// meets a surface on the layer mask places a pooled decal there, facing back toward the hit.
class BloodDecalSpawner : public Engine::Component {
public:
    static constexpr float DECAL_LIFE_TIME = 10.0f;

    void SpawnBloodDecal(Engine::Vector3 hitPosition, Engine::Vector3 hitDirection);
    // A ray of maxDistance; on a hit a decal is placed at the hit point, looking along
    // (rotationOrigin - hit point), and returned to the pool after 10 s.
    Engine::Physics::RaycastHit TryHit(Engine::LayerMask layerMask, Engine::Vector3 origin, Engine::Vector3 direction,
                                       float maxDistance, Engine::Vector3 rotationOrigin);

    void SetDecal(std::shared_ptr<Engine::ObjectTemplate> decal) { _decal = std::move(decal); }
    void SetLayerMask(Engine::LayerMask mask) { _layerMask = mask; }

    static void Register(Engine::TypeBuilder<BloodDecalSpawner> type) {
        type.Field("decal", &BloodDecalSpawner::_decal).Field("layerMask", &BloodDecalSpawner::_layerMask);
    }

private:
    std::shared_ptr<Engine::ObjectTemplate> _decal;
    Engine::LayerMask _layerMask;
};

} // namespace Game::Gameplay
