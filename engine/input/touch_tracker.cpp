/*
 * Gathers the finger events that arrive between two frames into one record per touch and turns
 * them into phases when the frame is built. Down appends a record, while Move, Up and Cancel
 * change the finger's live record and do nothing when it has none. BuildFrame reports each record
 * once per call, then drops those whose end it has just reported.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace eng {

// Skips finished records, because a finger number can have an old touch still awaiting its last
// report beside a new one.
TouchTracker::Record* TouchTracker::Live(std::int64_t finger) {
    for (auto& r : records_) {
        if (r.finger == finger && r.finish == Finish::None)
            return &r;
    }
    return nullptr;
}

// A finished record holds its slot until BuildFrame drops it. With slots 0 and 2 taken the answer
// is 1.
int TouchTracker::FreeIndex() const {
    for (int i = 0;; ++i) {
        bool used = std::any_of(records_.begin(), records_.end(),
                                [i](const Record& r) { return r.index == i; });
        if (!used)
            return i;
    }
}

void TouchTracker::Down(std::int64_t finger, Vec2 position) {
    // A second down without an up means we missed the release: the old touch is void.
    if (Record* old = Live(finger))
        old->finish = Finish::Canceled;
    Record r;
    r.finger = finger;
    r.id = nextId_++;
    // Must come before push_back: the record's default index of 0 would otherwise count as taken.
    r.index = FreeIndex();
    r.start = r.position = r.lastReported = position;
    records_.push_back(r);
}

void TouchTracker::Move(std::int64_t finger, Vec2 position) {
    if (Record* r = Live(finger))
        r->position = position;
}

void TouchTracker::Up(std::int64_t finger, Vec2 position) {
    if (Record* r = Live(finger)) {
        r->position = position;
        r->finish = Finish::Ended;
    }
}

void TouchTracker::Cancel(std::int64_t finger) {
    if (Record* r = Live(finger))
        r->finish = Finish::Canceled;
}

void TouchTracker::CancelAll() {
    for (auto& r : records_) {
        if (r.finish == Finish::None)
            r.finish = Finish::Canceled;
    }
}

void TouchTracker::BuildFrame(std::vector<Touch>& out) {
    out.clear();
    for (auto& r : records_) {
        Touch t;
        t.id = r.id;
        t.fingerIndex = r.index;
        t.position = r.position;
        t.startPosition = r.start;
        t.delta = r.position - r.lastReported;
        // Tested before finish, so a touch that ended before its first report gives Began now and
        // its end on the next call.
        if (!r.reported) {
            t.phase = TouchPhase::Began;
            r.reported = true;
        } else if (r.finish == Finish::Ended) {
            t.phase = TouchPhase::Ended;
        } else if (r.finish == Finish::Canceled) {
            t.phase = TouchPhase::Canceled;
        } else {
            t.phase = t.delta != Vec2(0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        r.lastReported = r.position;
        out.push_back(t);
    }
    // Finished touches leave once their end has been reported; those that began this very
    // frame stay one more frame to report it.
    std::erase_if(records_, [&](const Record& r) {
        if (r.finish == Finish::None)
            return false;
        // Goes by the phase just sent, not by finish: a quick tap sent as Began already has finish
        // set but must stay.
        for (const auto& t : out) {
            if (t.id == r.id)
                return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        }
        return false;
    });
}

}  // namespace eng
