#pragma once

namespace Engine {

// How a looping tween starts its next cycle: from the start again, or back the way it came.
enum class LoopType : int {
    Restart = 0,
    Yoyo = 1,
};

} // namespace Engine
