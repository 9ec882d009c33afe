#pragma once

#include <cstdint>

namespace Engine {

// Frame time, read by game code. Values are set by Runtime::Step; inside a fixed step DeltaTime is
// the fixed step and GameTime the fixed time. Reset with the runtime.
class Time {
public:
    // Scaled frame delta (capped by MaximumDeltaTime when that is set).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled time since the runtime began.
    static float GameTime();
    static float UnscaledTime();
    // From the runtime's clock (Runtime::SetClock).
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();
    // Frames begun: 0 before the first Step, 1 during it.
    static std::int64_t FrameCount();

    // 1 by default; 0 freezes scaled time and fixed steps, unscaled time runs on. A negative or
    // non-finite value throws ArgumentOutOfRangeException.
    static float TimeScale();
    static void SetTimeScale(float scale);

    // 0.02 by default; 0 means no fixed steps. Negative or non-finite throws.
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    // The time reached by the fixed steps so far.
    static float FixedTime();
    static bool InFixedTimeStep();

    // 0 (the default) means no cap; otherwise the scaled delta is computed from at most this much.
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // -1 (the platform's default) unless set; read by whoever paces the frames.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);
};

} // namespace Engine
