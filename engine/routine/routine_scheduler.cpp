/*
 * Drives started routines, each held in a heap-allocated entry. Launch runs a routine at once up
 * to its first wait; the awaitable calls Park, which records what to resume and when, and Run then
 * marks the entry suspended. Each pass checks the suspended entries with IsDue and runs those that
 * are ready. Routines can call back into the scheduler at nearly any point, so finished entries
 * stay in the list until the outermost call leaves.
 */
#include "engine/routine/routine_scheduler.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <string>
#include <utility>

#include "engine/base/log.h"

namespace eng {

namespace detail {

// The scheduler's record of one started routine.
struct RoutineEntry {
    // Running means the routine is on the stack now, so its frame must not be destroyed; Suspended
    // means it is parked and may be resumed or destroyed.
    enum class State { Running, Suspended, Finished };

    RoutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    Routine routine;
    // Only compared by address, in StopAll; whether the owner still exists is asked of ownerAlive.
    const void* owner = nullptr;
    LifeHandle ownerAlive;
    bool owned = false;

    State state = State::Running;
    // Asked to stop while on the stack: ends at its next wait.
    bool stopRequested = false;

    // Where to resume (the innermost nested routine) and what it waits for.
    std::coroutine_handle<> leaf;
    Wait wait;
    // The frame pass compares waitFrame, the end-of-frame pass waitTicket.
    std::int64_t waitFrame = 0;
    std::uint64_t waitTicket = 0;
    Micros waitStart = 0;

    bool OwnerDead() const { return owned && !ownerAlive.Alive(); }
    bool Live() const { return state != State::Finished && !stopRequested && !OwnerDead(); }
};

void Park(RoutineEntry* entry, std::coroutine_handle<> leaf, Wait wait) {
    if (entry == nullptr || entry->scheduler == nullptr) {
        // Only a scheduler resumes routines, so this means a routine was resumed by hand.
        log::Error("A routine waited outside the scheduler; it will never resume");
        return;
    }
    entry->scheduler->Park(*entry, leaf, std::move(wait));
}

}  // namespace detail

namespace {

RoutineScheduler* gCurrent = nullptr;

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

using Entry = detail::RoutineEntry;
using State = detail::RoutineEntry::State;
using Pass = detail::Wait::Pass;
using Clock = detail::Wait::Clock;

// Marks a call into the scheduler; the outermost one tidies up finished entries on leaving.
class RoutineScheduler::Busy {
public:
    explicit Busy(RoutineScheduler& s) : s_(s) { ++s_.busy_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    ~Busy() {
        // Compacting at a deeper level would free entries that callers further up the stack still
        // refer to, and shift the indices their loops use.
        if (--s_.busy_ == 0)
            s_.Compact();
    }

private:
    RoutineScheduler& s_;
};

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    // Set first, so that a destructor run by Finish cannot start new routines and keep the loop
    // below going.
    closing_ = true;
    {
        Busy busy(*this);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i]->state != State::Finished)
                Finish(*entries_[i]);
        }
    }
    if (gCurrent == this)
        gCurrent = nullptr;
}

RoutineScheduler& RoutineScheduler::Current() {
    if (gCurrent == nullptr) {
        log::Error("No routine scheduler is current");
        std::abort();
    }
    return *gCurrent;
}

bool RoutineScheduler::HasCurrent() {
    return gCurrent != nullptr;
}

void RoutineScheduler::SetCurrent(RoutineScheduler* scheduler) {
    gCurrent = scheduler;
}

RoutineHandle RoutineScheduler::Start(Routine routine) {
    return Launch(std::move(routine), nullptr, LifeHandle(), false);
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner, LifeHandle ownerAlive) {
    return Launch(std::move(routine), owner, std::move(ownerAlive), true);
}

RoutineHandle RoutineScheduler::Launch(Routine routine, const void* owner, LifeHandle ownerAlive,
                                       bool owned) {
    // Covers an empty routine as well as one that has already ended; the handle returned names
    // nothing.
    if (routine.Done())
        return {};
    if (closing_) {
        log::Warning("A routine was started while the scheduler shuts down; it does not run");
        return {};
    }
    if (owned && !ownerAlive.Alive()) {
        log::Warning("A routine was started on an owner that no longer exists; it does not run");
        return {};
    }
    Busy busy(*this);
    auto entry = std::make_unique<Entry>();
    entry->scheduler = this;
    entry->id = ++lastId_;
    entry->owner = owner;
    entry->ownerAlive = std::move(ownerAlive);
    entry->owned = owned;
    entry->leaf = routine.handle_;
    // Must be set before the first resume: Park finds the scheduler through it, and nested
    // routines copy it from their parent.
    routine.handle_.promise().entry = entry.get();
    entry->routine = std::move(routine);

    // The entry lives on the heap, so this reference holds even if the routine starts others and
    // entries_ reallocates.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    const RoutineHandle handle{e.id};
    Run(e);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Busy busy(*this);
    if (Entry* e = Find(handle)) {
        if (e->state == State::Running) {
            // A routine stopping itself is still executing, so its frame cannot go yet; Run
            // finishes it when control comes back.
            e->stopRequested = true;
        } else if (e->state == State::Suspended) {
            Finish(*e);
        }
    }
}

void RoutineScheduler::StopAll(const void* owner) {
    if (owner == nullptr)
        return;
    Busy busy(*this);
    // By index: a frame destroyed here may start routines, which appends entries.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (!e.owned || e.owner != owner)
            continue;
        if (e.state == State::Running) {
            e.stopRequested = true;
        } else if (e.state == State::Suspended) {
            Finish(e);
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = Find(handle);
    return e != nullptr && e->Live();
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->Live(); }));
}

// Moves the clock ahead of the frame pass. If this takes frame_ from 7 to 8, a routine parked
// before ResumeFrame records 8, and ResumeFrame does not count again, so that routine is first due
// in frame 9.
void RoutineScheduler::AdvanceClock(Micros scaledNow, Micros realNow) {
    ++frame_;
    clockAdvanced_ = true;
    scaledNow_ = scaledNow;
    realNow_ = realNow;
}

void RoutineScheduler::ResumeFrame(Micros scaledNow, Micros realNow) {
    if (!clockAdvanced_)
        ++frame_;
    clockAdvanced_ = false;
    scaledNow_ = scaledNow;
    realNow_ = realNow;
    // Runs before the pass, so a wait condition that a job makes true can be seen in this same
    // frame.
    mainThread_.RunPending();
    Resume(Pass::Frame);
}

void RoutineScheduler::ResumeEndOfFrame() {
    Resume(Pass::EndOfFrame);
}

void RoutineScheduler::Resume(Pass pass) {
    if (inPass_) {
        log::Error("Routines were resumed from inside a routine pass; ignored");
        return;
    }
    Busy busy(*this);
    inPass_ = true;
    // Waits begun during this pass belong to a later one.
    const std::uint64_t passTicket = nextTicket_;
    // Routines started during the pass have already run up to their first wait.
    const std::size_t count = entries_.size();
    // Indexing stays valid while routines start and stop others, because entries are only appended
    // until the Busy above is gone.
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.state != State::Suspended)
            continue;
        if (e.OwnerDead()) {
            Finish(e);
            continue;
        }
        if (IsDue(e, pass, passTicket))
            Run(e);
    }
    inPass_ = false;
}

bool RoutineScheduler::IsDue(Entry& e, Pass pass, std::uint64_t passTicket) {
    const detail::Wait& w = e.wait;
    if (w.pass != pass)
        return false;
    // A frame wait begun in frame 5 is first due in frame 6. An end-of-frame wait may come due in
    // the frame it began, so tickets are compared instead: if the pass starts at ticket 12, waits
    // numbered 11 or lower are eligible.
    if (pass == Pass::Frame) {
        if (e.waitFrame >= frame_)
            return false;
    } else if (e.waitTicket >= passTicket) {
        return false;
    }
    // A wait of 500 begun at 2000 is held back at 2499 and let through at 2500.
    if (w.clock == Clock::Scaled && scaledNow_ - e.waitStart < w.duration)
        return false;
    if (w.clock == Clock::Real && realNow_ - e.waitStart < w.duration)
        return false;
    if (!w.until)
        return true;
    // The condition is asked only after the pass and time tests succeed, so it is not called on
    // every pass.
    bool holds = false;
    try {
        holds = w.until();
    } catch (const std::exception& ex) {
        log::Error("A routine's wait condition threw ({0}); the routine is stopped", ex.what());
        Finish(e);
        return false;
    } catch (...) {
        log::Error("A routine's wait condition threw; the routine is stopped");
        Finish(e);
        return false;
    }
    // The condition may have stopped this very routine.
    return holds && e.state == State::Suspended;
}

// Called while the routine is still on the stack, so the state is left at Running; Run changes it
// once the resume returns.
void RoutineScheduler::Park(Entry& e, std::coroutine_handle<> leaf, detail::Wait wait) {
    e.leaf = leaf;
    e.waitFrame = frame_;
    e.waitTicket = nextTicket_++;
    // The start is read from the clock that IsDue will later measure against.
    e.waitStart = wait.clock == Clock::Real ? realNow_ : scaledNow_;
    e.wait = std::move(wait);
}

void RoutineScheduler::Run(Entry& e) {
    Busy busy(*this);
    e.state = State::Running;
    const std::coroutine_handle<> leaf = std::exchange(e.leaf, {});
    // Cleared before resuming, because the routine may park again during the resume and clearing
    // afterwards would wipe the new wait.
    e.wait = {};
    leaf.resume();
    // Asks the outermost routine, not the leaf: a nested routine may have ended while its parent
    // went on and parked.
    if (e.routine.Done()) {
        // Read before Finish, which destroys the promise that holds the error.
        if (const auto& error = e.routine.handle_.promise().error) {
            log::Error("A routine ended with an exception: {0}", Describe(error));
        }
        Finish(e);
    } else if (e.stopRequested || e.OwnerDead()) {
        Finish(e);
    } else {
        e.state = State::Suspended;
    }
}

void RoutineScheduler::Finish(Entry& e) {
    // Marked before the frame is destroyed, so a Stop or StopAll from one of its destructors
    // passes over this entry.
    e.state = State::Finished;
    e.leaf = {};
    // Destroying the frame runs the routine's destructors, which may call back in here; the
    // entry stays in place (marked finished) until the outermost call returns.
    Routine ended = std::move(e.routine);
}

void RoutineScheduler::Compact() {
    std::vector<std::unique_ptr<Entry>> ended;
    auto finished = [](const auto& e) { return e->state == State::Finished; };
    // Stable, so the remaining routines keep being resumed in the order they were started.
    auto split = std::stable_partition(entries_.begin(), entries_.end(),
                                       [&](const auto& e) { return !finished(e); });
    std::move(split, entries_.end(), std::back_inserter(ended));
    entries_.erase(split, entries_.end());
    // `ended` goes here, after entries_ is whole again: what its waits captured may be the
    // last reference to something with a destructor of its own.
}

Entry* RoutineScheduler::Find(RoutineHandle handle) const {
    if (!handle)
        return nullptr;
    // Ids only count upwards, so an old handle finds nothing once its entry is gone, not some
    // later routine.
    for (const auto& e : entries_) {
        if (e->id == handle.id)
            return e.get();
    }
    return nullptr;
}

}  // namespace eng
