/*
 * Grades a path: it reaches its target, stops short, or is missing.
 */
#pragma once

namespace Engine::Nav {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

} // namespace Engine::Nav
