#pragma once

#include "Engine/Core/IClock.h"
#include "Engine/Core/Exceptions.h"

namespace Engine {

// A clock that moves only when told to: tests and deterministic runs.
class ManualClock : public IClock {
public:
    double Now() const override { return _now; }
    // A negative step throws ArgumentOutOfRangeException: real time never runs backwards.
    void Advance(double seconds) {
        if (!(seconds >= 0.0)) throw ArgumentOutOfRangeException("seconds");
        _now += seconds;
    }

private:
    double _now = 0.0;
};

} // namespace Engine
