#pragma once

#include "Engine/Tweens/Tween.h"

namespace Engine {

// A tween that plays its appended tweens one after another (Tweens::CreateSequence). The
// appended tweens are driven by the sequence from then on: its time base and link hold for
// them, and killing the sequence kills them.
class Sequence : public Tween {
public:
    Sequence() = default;

    // Appends a running tween that is not in a sequence yet; anything else is ignored.
    Sequence& Append(const Tween& tween);

private:
    friend class TweenManager;
    Sequence(int index, std::uint64_t id) : Tween(index, id) {}
};

} // namespace Engine
