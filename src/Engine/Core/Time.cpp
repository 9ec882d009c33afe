/*
 * Gives game code its view of the TimeData kept in the runtime's shared state. Nothing is cached
 * here, so a value stored by a setter is seen by the next read. Frame delta and game time switch
 * to their fixed counterparts while inFixedStep is set, and the setters for scale and durations
 * check their argument before storing it.
 */
#include "Engine/Core/Time.h"

#include <cmath>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/RuntimeData.h"

namespace Engine {
float Time::DeltaTime() {
    const TimeData& t = Runtime::Data().time;
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return Runtime::Data().time.unscaledDeltaTime; }
float Time::GameTime() {
    const TimeData& t = Runtime::Data().time;
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::UnscaledTime() { return static_cast<float>(Runtime::Data().time.unscaledTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(RealtimeSinceStartupAsDouble()); }
// Subtracted in double, so the float version rounds only the elapsed time, not a possibly large
// clock reading.
double Time::RealtimeSinceStartupAsDouble() { return Runtime::Clock().Now() - Runtime::Data().time.clockOrigin; }
std::int64_t Time::FrameCount() { return Runtime::Data().time.frameCount; }

float Time::TimeScale() { return Runtime::Data().time.timeScale; }
void Time::SetTimeScale(float scale) {
    // The negated >= also rejects NaN, for which >= is false; isfinite then stops positive
    // infinity. Zero passes.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) throw ArgumentOutOfRangeException("scale");
    Runtime::Data().time.timeScale = scale;
}

float Time::FixedDeltaTime() { return Runtime::Data().time.fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
    if (!(step >= 0.0f) || !std::isfinite(step)) throw ArgumentOutOfRangeException("step");
    Runtime::Data().time.fixedDeltaTime = step;
}
float Time::FixedTime() { return static_cast<float>(Runtime::Data().time.fixedTime); }
bool Time::InFixedTimeStep() { return Runtime::Data().time.inFixedStep; }

float Time::MaximumDeltaTime() { return Runtime::Data().time.maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) throw ArgumentOutOfRangeException("seconds");
    Runtime::Data().time.maximumDeltaTime = seconds;
}

int Time::TargetFrameRate() { return Runtime::Data().time.targetFrameRate; }
void Time::SetTargetFrameRate(int rate) { Runtime::Data().time.targetFrameRate = rate; }

} // namespace Engine
