#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/Delegate.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/LoopType.h"

namespace Engine {

class EngineObject;

// A handle to a running tween or sequence (Tweens::To, Tweens::Fade, ..., Tweens::CreateSequence).
// A default handle is none. Once the tween completes or is killed its slot is reused, and the
// handle goes stale: IsActive() is false and every other call does nothing. The setters return
// the handle so they chain: Tweens::Scale(t, 1, 0.7f).SetEase(Ease::OutBack).SetUnscaled(true).
class Tween {
public:
    Tween() = default;

    // Running: created and neither completed nor killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    Tween& SetEase(Ease ease);
    // loops cycles in all (-1: forever; 0 counts as 1). Inside a sequence, forever counts as 1.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // true: real (unscaled) time, so it plays while the time scale is 0; false (the default):
    // game time. A tween in a sequence follows the sequence.
    Tween& SetUnscaled(bool unscaled);
    // Killed, without its completion, once `object` is destroyed.
    Tween& SetLink(const std::shared_ptr<const EngineObject>& object);
    // Runs once when the tween completes (not when it is killed without completing).
    Tween& OnComplete(Action<> callback);

    // Stops the tween now. With complete, it first jumps to its end value and runs its completion.
    // A tween driven by a sequence is stopped through the sequence.
    void Kill(bool complete = false);

    friend bool operator==(const Tween& a, const Tween& b) noexcept {
        return a._index == b._index && a._id == b._id;
    }

protected:
    friend class TweenManager;
    Tween(int index, std::uint64_t id) : _index(index), _id(id) {}

    int _index = -1;
    std::uint64_t _id = 0;
};

} // namespace Engine
