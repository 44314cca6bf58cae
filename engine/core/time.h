#pragma once
// Read-only view of the running engine's frame time, in seconds, for game code:
// `eng::Time::DeltaTime()`. With no engine running every value is zero (time scale one).
// Inside FixedUpdate, Elapsed and DeltaTime report the fixed step's time and delta.

#include <cstdint>

#include "engine/base/time_units.h"

namespace eng {

class Time {
public:
    // Scaled (game) time since start and this frame's scaled delta.
    static float Elapsed();
    static float DeltaTime();
    // The same, unaffected by the time scale.
    static float UnscaledElapsed();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Frames begun so far: 1 during the first frame.
    static std::int64_t FrameCount();
    // Real time since the engine started, read from the clock now (not at the frame start).
    // The headless clock only moves between frames.
    static float RealtimeSinceStartup();

    // Exact values for code that counts time.
    static Micros ElapsedMicros();
    static Micros UnscaledElapsedMicros();
    static Micros RealMicros();
};

}  // namespace eng
