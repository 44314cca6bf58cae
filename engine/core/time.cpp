/*
 * Forwards each time query to the current engine's frame clock, or gives a fixed fallback when no
 * engine exists. Values are kept in whole microseconds and become float seconds only on return.
 */
#include "engine/core/time.h"

#include <cmath>

#include "engine/core/engine.h"

namespace eng {

namespace {
// Float precision fades as time grows: past 65536 seconds, neighbouring values are about 0.008 s
// apart, so long counts should use the Micros methods.
float Seconds(Micros us) {
    return static_cast<float>(MicrosToSeconds(us));
}
const FrameClock* FrameTime() {
    Engine* engine = Engine::Current();
    return engine ? &engine->clock() : nullptr;
}
}  // namespace

float Time::Elapsed() {
    return Seconds(ElapsedMicros());
}
float Time::DeltaTime() {
    return FrameTime() ? Seconds(FrameTime()->ScaledDelta()) : 0.0f;
}
float Time::UnscaledElapsed() {
    return Seconds(UnscaledElapsedMicros());
}
float Time::UnscaledDeltaTime() {
    return FrameTime() ? Seconds(FrameTime()->UnscaledDelta()) : 0.0f;
}
float Time::TimeScale() {
    return FrameTime() ? FrameTime()->TimeScale() : 1.0f;
}

void Time::SetTimeScale(float scale) {
    if (Engine* engine = Engine::Current())
        engine->clock().SetTimeScale(scale);
}

float Time::FixedDeltaTime() {
    return FrameTime() ? Seconds(FrameTime()->FixedDelta()) : 0.0f;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (Engine* engine = Engine::Current()) {
        // Infinity and NaN have no integer value, so they are passed on as 0.
        engine->clock().SetFixedDelta(std::isfinite(seconds) ? SecondsToMicros(seconds) : 0);
    }
}

std::int64_t Time::FrameCount() {
    return FrameTime() ? FrameTime()->FrameCount() : 0;
}
float Time::RealtimeSinceStartup() {
    return Seconds(RealMicros());
}
Micros Time::ElapsedMicros() {
    return FrameTime() ? FrameTime()->Scaled() : 0;
}
Micros Time::UnscaledElapsedMicros() {
    return FrameTime() ? FrameTime()->Unscaled() : 0;
}

Micros Time::RealMicros() {
    Engine* engine = Engine::Current();
    // Reads the platform clock directly, so two calls within one frame can differ.
    return engine ? engine->platform().clock().Now() : 0;
}

}  // namespace eng
