#pragma once
// Runs routines: starts them, resumes each once its wait is over, stops them by handle or by
// owner. The engine owns the one scheduler; the frame loop drives it:
//   AdvanceClock(scaled, real)   right after the clocks advance, before any update
//   ResumeFrame(scaled, real)    after the updates (runs the main-thread queue first)
//   ResumeEndOfFrame()           after rendering
// A wait begun at any point of frame N measures from frame N's clock values and ends in a
// later frame. A loop that never calls AdvanceClock still runs routines, but a wait begun
// during the updates then counts as begun in the previous frame and ends a frame early.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/time_units.h"
#include "engine/routine/main_thread_queue.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_handle.h"
#include "engine/routine/routine_wait.h"

namespace eng {

class RoutineScheduler {
public:
    RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    // Stops every routine still running (their frames are destroyed here).
    ~RoutineScheduler();

    // The engine's scheduler. SetCurrent is the owner's business; a scheduler that is
    // destroyed while current unsets itself.
    static RoutineScheduler& Current();
    static bool HasCurrent();
    static void SetCurrent(RoutineScheduler* scheduler);

    // Runs the routine at once up to its first wait (or to its end). The owned form stops the
    // routine as soon as the owner is found dead, and does not start it at all when the owner
    // is dead already. An empty routine gives an empty handle.
    RoutineHandle Start(Routine routine);
    RoutineHandle Start(Routine routine, const void* owner, LifeHandle ownerAlive);

    // Stopping destroys the routine's frame at once. A routine that is running right now (it
    // stops itself, or stops the routine that started it) goes on to its next wait and ends
    // there. Unknown and finished handles are ignored.
    void Stop(RoutineHandle handle);
    // Stops every routine started with this owner. A null owner stops nothing.
    void StopAll(const void* owner);
    bool IsRunning(RoutineHandle handle) const;
    int RunningCount() const;

    void AdvanceClock(Micros scaledNow, Micros realNow);
    void ResumeFrame(Micros scaledNow, Micros realNow);
    void ResumeEndOfFrame();

    Micros ScaledNow() const { return scaledNow_; }
    Micros RealNow() const { return realNow_; }

    // Continuations posted here run at the start of each ResumeFrame.
    MainThreadQueue& MainThread() { return mainThread_; }

private:
    friend void detail::Park(detail::RoutineEntry*, std::coroutine_handle<>, detail::Wait);
    class Busy;

    RoutineHandle Launch(Routine routine, const void* owner, LifeHandle ownerAlive, bool owned);
    void Park(detail::RoutineEntry& entry, std::coroutine_handle<> leaf, detail::Wait wait);
    void Resume(detail::Wait::Pass pass);
    bool IsDue(detail::RoutineEntry& entry, detail::Wait::Pass pass, std::uint64_t passTicket);
    void Run(detail::RoutineEntry& entry);
    void Finish(detail::RoutineEntry& entry);
    void Compact();
    detail::RoutineEntry* Find(RoutineHandle handle) const;

    std::vector<std::unique_ptr<detail::RoutineEntry>> entries_;
    MainThreadQueue mainThread_;
    std::uint64_t lastId_ = 0;
    std::uint64_t nextTicket_ = 1;
    std::int64_t frame_ = 0;
    bool clockAdvanced_ = false;
    Micros scaledNow_ = 0;
    Micros realNow_ = 0;
    // Calls into the scheduler now on the stack; finished entries are removed only at zero,
    // so no caller ever holds a dangling entry.
    int busy_ = 0;
    bool inPass_ = false;
    bool closing_ = false;
};

}  // namespace eng
