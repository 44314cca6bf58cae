#pragma once
// Drives a scheduler the way the frame loop does, at a fixed 60 Hz: time(n) = n * 1'000'000 / 60.
// Step() runs one whole frame: clocks, the update hook (standing in for component updates),
// the routine pass, the after-routines hook (the tween update and late updates), the
// end-of-frame pass. Code between steps runs after the previous frame.

#include <functional>

#include "engine/base/time_units.h"
#include "engine/routine/routine_scheduler.h"

namespace routine_test {

class FrameDriver {
public:
    static eng::Micros TimeAt(int n) { return n * 1'000'000LL / 60; }

    void Step() {
        ++frame;
        const eng::Micros real = TimeAt(frame);
        scaled += static_cast<eng::Micros>((real - real_) * timeScale);
        real_ = real;
        scheduler.AdvanceClock(scaled, real_);
        if (update)
            update(frame);
        scheduler.ResumeFrame(scaled, real_);
        if (afterRoutines)
            afterRoutines(frame);
        scheduler.ResumeEndOfFrame();
    }

    void StepTo(int n) {
        while (frame < n)
            Step();
    }

    eng::RoutineScheduler scheduler;
    int frame = 0;
    // 0 or 1 in these tests, so scaled time stays exact.
    double timeScale = 1.0;
    eng::Micros scaled = 0;
    std::function<void(int frame)> update;
    std::function<void(int frame)> afterRoutines;

private:
    eng::Micros real_ = 0;
};

// Sets a flag when the routine frame that holds it is destroyed.
class FrameGuard {
public:
    explicit FrameGuard(bool& destroyed) : destroyed_(destroyed) {}
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
    ~FrameGuard() { destroyed_ = true; }

private:
    bool& destroyed_;
};

}  // namespace routine_test
