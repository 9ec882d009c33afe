/*
 * Evaluates a keyframe curve as one cubic segment chosen by time, and registers the key and curve
 * types with their data names.
 */
#include "Engine/Animation/AnimationCurve.h"

#include "Engine/Data/TypeRegistration.h"

namespace Engine {

float AnimationCurve::Evaluate(float time) const
{
    if (keys.empty()) return 0.0f;
    // The negated comparison also sends a NaN time here, so it gets the first key's value.
    if (!(time > keys.front().time)) return keys.front().value;
    if (!(time < keys.back().time)) return keys.back().value;
    std::size_t i = 1;
    while (keys[i].time < time) ++i;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    const float span = b.time - a.time;
    if (!(span > 0.0f)) return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Tangents are slopes per unit of time, hence the factor span. Keys (0, 0) and (2, 10) at time
    // 1 give t = 0.5 and value weights 0.5 each, so 5 with flat tangents; an outTangent of 4 adds
    // 0.125 * 2 * 4 = 1.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inTangent;
}

void AnimationCurve::Register(Engine::TypeBuilder<AnimationCurve> type) { type.Field("keys", &AnimationCurve::keys); }

static const Engine::TypeRegistration<Keyframe> s_keyframe{"Engine::Keyframe", [](auto type) {
    type.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}};
static const Engine::TypeRegistration<AnimationCurve> s_curve{"Engine::AnimationCurve"};

} // namespace Engine
