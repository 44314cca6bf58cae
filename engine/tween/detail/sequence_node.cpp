/*
 * Plays a list of slots, each a nested node, a callback or an empty stretch, on one shared clock.
 * Adding only fills slots_; Lock then fixes the nested layouts, computes start times and sorts
 * order_, after which CanAdd refuses more. Render and RenderEnd both lead to Run, which hands each
 * nested node its own slot time through Goto. A slot that is Done rests until ResetPass makes it
 * Idle for the next loop.
 */
#include "engine/tween/detail/sequence_node.h"

#include <algorithm>
#include <numeric>

#include "engine/base/log.h"

namespace eng::tweening {

SequenceNode::SequenceNode(TweenEngine& engine) : Node(engine, true) {
    ease = Ease::Linear;
}

SequenceNode::~SequenceNode() {
    // Handles may outlive the sequence's hold on its elements: leave them unattached.
    for (Slot& slot : slots_) {
        if (slot.node) {
            // A null parent keeps Root from following a pointer to the destroyed sequence; alive =
            // false makes later Stop calls return at once.
            slot.node->parent = nullptr;
            slot.node->alive = false;
        }
    }
}

bool SequenceNode::CanAdd(const char* what) const {
    if (stepped || !alive) {
        log::Warning("Tween sequence: cannot add {0} once the sequence has started or ended", what);
        return false;
    }
    return true;
}

bool SequenceNode::Add(Place place, double atMicros, std::shared_ptr<Node> node) {
    if (!CanAdd("a tween")) {
        return false;
    }
    if (!node) {
        log::Warning("Tween sequence: an empty tween handle was not added");
        return false;
    }
    if (!node->alive || node->parent || node->stepped || node->engine != engine) {
        log::Warning(
            "Tween sequence: a tween that has ended, is already in a sequence, runs on its own "
            "or belongs to another engine was not added");
        return false;
    }
    // A sequence holding this one may be top-level and so pass the parent test above; adding it
    // would form a ring that the nested walks never leave.
    for (Node* up = this; up; up = up->parent) {
        if (up == node.get()) {
            log::Warning("Tween sequence: a sequence cannot hold itself");
            return false;
        }
    }
    if (node->loops < 0) {
        log::Warning("Tween sequence: an endless tween plays once inside a sequence");
    }
    node->parent = this;
    Slot slot;
    slot.place = place;
    slot.at = std::max(0.0, atMicros);
    slot.node = std::move(node);
    slots_.push_back(std::move(slot));
    return true;
}

bool SequenceNode::AddCallback(Place place, double atMicros, CallbackPtr callback) {
    if (!CanAdd("a callback")) {
        return false;
    }
    Slot slot;
    slot.place = place;
    slot.at = std::max(0.0, atMicros);
    slot.callback = std::move(callback);
    slots_.push_back(std::move(slot));
    return true;
}

bool SequenceNode::AddInterval(double micros) {
    if (!CanAdd("an interval")) {
        return false;
    }
    Slot slot;
    slot.interval = std::max(0.0, micros);
    slots_.push_back(std::move(slot));
    return true;
}

// After starts at the latest end so far, not at the previous element's end. An element of 100, one
// of 300 placed With it and one of 50 placed After start at 0, 0 and 300, for a length of 350.
double SequenceNode::Layout() {
    double end = 0.0;
    double lastStart = 0.0;
    for (Slot& slot : slots_) {
        switch (slot.place) {
            case Place::After:
                slot.start = end;
                lastStart = slot.start;
                break;
            case Place::With:
                slot.start = lastStart;
                break;
            case Place::At:
                slot.start = slot.at;
                lastStart = slot.start;
                break;
        }
        slot.length = slot.node ? slot.node->SlotLength() : slot.interval;
        end = std::max(end, slot.start + slot.length);
    }
    length_ = end;
    return length_;
}

double SequenceNode::LoopLength() {
    return stepped ? length_ : Layout();
}

void SequenceNode::Lock() {
    if (stepped) {
        return;
    }
    // Nested sequences lock first, so that Layout reads lengths that can no longer change.
    for (Slot& slot : slots_) {
        if (slot.node) {
            slot.node->Lock();
        }
    }
    Layout();
    order_.resize(slots_.size());
    std::iota(order_.begin(), order_.end(), 0);
    // Earlier elements first, so a chain of moves hands each one the previous end value.
    std::stable_sort(order_.begin(), order_.end(),
                     [this](int a, int b) { return slots_[a].start < slots_[b].start; });
    stepped = true;
}

void SequenceNode::ResetPass() {
    for (Slot& slot : slots_) {
        if (slot.dropped) {
            continue;
        }
        slot.pass = Pass::Idle;
        if (slot.node) {
            // Goto only moves loop upwards, so a leftover count would hide the loop changes of the
            // new pass. started stays set: start values are not taken again and OnStart does not
            // repeat.
            slot.node->loop = 0;
            slot.node->ResetPass();
        }
    }
}

void SequenceNode::ForEachNested(const std::function<void(Node&)>& visit) {
    for (Slot& slot : slots_) {
        if (slot.node) {
            visit(*slot.node);
            slot.node->ForEachNested(visit);
        }
    }
}

void SequenceNode::Render(double local) {
    // A linear clock is used as it is, so elements start on exactly the frame they should.
    const bool linear = !curve && ease == Ease::Linear;
    Run(linear ? local : eased * length_, false);
}

void SequenceNode::RenderEnd() {
    Run(length_, true);
}

void SequenceNode::Run(double s, bool atEnd) {
    for (int index : order_) {
        // The reference stays valid through callbacks because slots_ cannot grow after Lock.
        Slot& slot = slots_[index];
        if (slot.dropped || slot.pass == Pass::Done || (!slot.node && !slot.callback)) {
            continue;
        }
        const double local = s - slot.start;
        // An element already running is not skipped when an ease takes the clock back before its
        // start; it gets time 0 below.
        if (!atEnd && local < 0.0 && slot.pass == Pass::Idle) {
            continue;
        }
        if (slot.callback) {
            slot.pass = Pass::Done;
            Call(slot.callback);
            if (!alive) {
                return;
            }
            continue;
        }
        Node& node = *slot.node;
        if (!node.alive) {
            slot.dropped = true;
            continue;
        }
        slot.pass = Pass::Running;
        // A slot at 300 with length 200 is sent to 100 when s = 400, and to its end when s = 520.
        const bool toEnd = atEnd || local >= slot.length;
        const bool done = node.Goto(toEnd ? slot.length : std::max(local, 0.0), toEnd);
        if (!alive) {
            return;
        }
        if (!node.alive) {
            slot.dropped = true;
            continue;
        }
        if (done) {
            slot.pass = Pass::Done;
            // Goto leaves a finished node alive so that it can play again in the next loop;
            // OnComplete is therefore called here, once per pass, and not through End.
            Call(node.onComplete);
            if (!alive) {
                return;
            }
        }
    }
}

}  // namespace eng::tweening
