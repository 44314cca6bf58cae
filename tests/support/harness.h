#pragma once
// Test harness: a headless engine with a fixed clock (60 Hz unless told) and a screen of
// 1920 by 1080 pixels unless told, stepped frame by frame or by seconds, with objects found
// by their path from a root. One per test; the engine it makes is the running one while it
// lives.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/headless_platform.h"
#include "engine/core/scene.h"

namespace test {

class Harness {
public:
    explicit Harness(int hz = 60, eng::Int2 screenSize = {1920, 1080}) {
        auto platform = std::make_unique<eng::HeadlessPlatform>(hz, screenSize);
        platform_ = platform.get();
        engine_ = std::make_unique<eng::Engine>(std::move(platform));
    }

    eng::Engine& engine() { return *engine_; }
    eng::Scene& scene() { return engine_->scene(); }
    eng::HeadlessPlatform& platform() { return *platform_; }

    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            engine_->Step();
    }

    // Steps the fewest frames after which at least this much clock time has passed; returns
    // how many (0.2 s at 60 Hz is 12 frames).
    int AdvanceSeconds(double seconds) {
        auto frames = static_cast<int>(platform_->fixedClock().StepsFor(seconds));
        StepFrames(frames);
        return frames;
    }

    // Steps frames until done() holds. Saves and pictures are written on worker threads,
    // which the fixed clock does not wait for: once `frames` have passed it goes on stepping
    // with short real-time pauses, for up to `patience` seconds, so a loaded machine cannot
    // turn a slow write into a failure. Returns done().
    bool StepUntil(const std::function<bool()>& done, int frames = 600, double patience = 20.0) {
        const auto giveUp = std::chrono::steady_clock::now() +
                            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(patience));
        for (int i = 0; !done(); ++i) {
            if (i >= frames) {
                if (std::chrono::steady_clock::now() > giveUp)
                    return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            engine_->Step();
        }
        return true;
    }

    // Full path from a root, e.g. "Canvas/GameMainMenuView/Play"; inactive objects included.
    eng::SceneObject* FindObject(std::string_view path) { return scene().Find(path); }

    // As FindObject, but a missing object fails the test.
    eng::SceneObject& Object(std::string_view path) {
        eng::SceneObject* found = FindObject(path);
        if (!found) {
            ADD_FAILURE() << "no object at \"" << path << "\"";
            return scene().Create("(missing " + std::string(path) + ")");
        }
        return *found;
    }

    std::int64_t FrameCount() const { return engine_->clock().FrameCount(); }

private:
    eng::HeadlessPlatform* platform_ = nullptr;
    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace test
