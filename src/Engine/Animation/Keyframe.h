#pragma once

namespace Engine {

// One key of an AnimationCurve: its value at a time and the slopes on each side.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

} // namespace Engine
