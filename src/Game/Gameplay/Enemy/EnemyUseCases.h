#pragma once

#include <memory>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

// Perception queries of the enemies.
class EnemyUseCases final {
public:
    EnemyUseCases() = delete;

    // At most this many colliders are looked at per query.
    static constexpr int FIND_COLLIDERS_COUNT = 80;

    // The entities that perceive `position`: colliders on `layerMask` overlapping the sphere,
    // minus those with a wall ("MainWall") between them and the position, each entity once in the order met. A collider stands for the entity of its scene-entity
    // proxy, else of its scene entity; the entity given is the one its behaviours receive.
    static std::vector<std::shared_ptr<Corvel::Entities::IEntity>> FindAllSeeTarget(Engine::Vector3 position, float radius,
                                                                                     int layerMask);

    // Mask of the layers "Enemy" and "EnemyBody".
    static int EnemyMask();
};

} // namespace Game::Gameplay
