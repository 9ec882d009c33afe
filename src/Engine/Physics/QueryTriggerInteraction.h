#pragma once

namespace Engine::Physics {

// Whether a query reports trigger colliders; UseGlobal follows PhysicsWorld::QueriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

} // namespace Engine::Physics
