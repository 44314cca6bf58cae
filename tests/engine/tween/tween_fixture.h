#pragma once
// A tween engine made current for the test, stepped by whole frames of a fixed length.

#include <gtest/gtest.h>

#include "engine/base/time_units.h"
#include "engine/tween/tweens.h"

namespace tween_test {

// 0.1 s frames keep the expected times easy to read.
inline constexpr eng::Micros kFrame = 100'000;

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { eng::TweenEngine::SetCurrent(&engine); }

    // n updates of dt on both clocks. The first update after a tween is made adds no time
    // to it, so a tween made before Frames(1) is at 0 after it and at k frames after 1 + k.
    void Frames(int n, eng::Micros dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            engine.Advance(dt, dt);
        }
    }

    // A float that tweens read and write.
    eng::Tween Move(float& value, float end, float seconds, eng::Ease ease = eng::Ease::Linear) {
        return eng::tween::To([&value] { return value; }, [&value](float v) { value = v; }, end,
                              seconds)
            .SetEase(ease);
    }

    eng::TweenEngine engine;
};

}  // namespace tween_test
