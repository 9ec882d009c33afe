#pragma once

namespace Engine::Animation {

// Whether a timeline is running.
enum class PlayState { Paused = 0, Playing = 1 };

} // namespace Engine::Animation
