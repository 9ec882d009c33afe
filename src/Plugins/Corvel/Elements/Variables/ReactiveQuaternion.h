#pragma once

#include "Engine/Math/Quaternion.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveValueBase.h"

namespace Corvel::Elements {

namespace Detail {
// A change unless the rotations are closer than the dot threshold; q and -q differ, and a
// NaN component is always a change.
struct QuaternionChange {
    bool operator()(const Engine::Quaternion& old, const Engine::Quaternion& next) const noexcept {
        const float dot = ((next.x * old.x + next.y * old.y) + next.z * old.z) + next.w * old.w;
        return !(dot > Engine::Quaternion::EQUALITY_DOT);
    }
};
} // namespace Detail

// Starts at (0, 0, 0, 0), not the identity, so any first rotation written is a change.
class ReactiveQuaternion final : public ReactiveValueBase<Engine::Quaternion, Detail::QuaternionChange> {
public:
    ReactiveQuaternion() = default;
    explicit ReactiveQuaternion(Engine::Quaternion value) : ReactiveValueBase(value) {}
};

} // namespace Corvel::Elements
