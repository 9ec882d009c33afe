#pragma once

namespace Engine::Rendering {

// How a particle system stops: dropping its live particles at once, or only ending emission so
// they finish their lives.
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

} // namespace Engine::Rendering
