/*
 * Drives one node through its delay, loops and end, for values and sequences alike. Goto turns
 * slot time into a loop number and an eased progress, then leaves placing the values to the
 * virtual Render or RenderEnd. Finish jumps to the end, and End retires the node and runs its last
 * callbacks. A callback or setter may end the node, so alive is tested again before work goes on.
 */
#include "engine/tween/detail/node.h"

#include <algorithm>
#include <cmath>

namespace eng::tweening {

int Node::EffectiveLoops() const {
    if (loops < 0) {
        return parent ? 1 : -1;
    }
    return std::max(loops, 1);
}

double Node::SlotLength() {
    // An endless top-level node reports -1, so it is counted as one loop here.
    const int count = std::max(EffectiveLoops(), 1);
    return static_cast<double>(delay) + count * LoopLength();
}

Node& Node::Root() {
    Node* node = this;
    while (node->parent) {
        node = node->parent;
    }
    return *node;
}

bool Node::CheckTarget() {
    if (!alive) {
        return false;
    }
    if (watchTarget && !target.Alive()) {
        End(false);
        return false;
    }
    return true;
}

double Node::EaseAt(double progress) const {
    progress = std::clamp(progress, 0.0, 1.0);
    if (curve) {
        return curve(static_cast<float>(progress));
    }
    return EvaluatePrecise(ease, progress);
}

void Node::Begin() {
    started = true;
    Capture();
    if (alive) {
        Call(onStart);
    }
}

bool Node::Goto(double t, bool toEnd) {
    if (!CheckTarget()) {
        return false;
    }
    if (!toEnd && t < static_cast<double>(delay)) {
        return false;
    }
    if (!started) {
        Begin();
        if (!alive) {
            return false;
        }
    }
    const double length = LoopLength();
    const int count = EffectiveLoops();
    const double q = std::max(0.0, t - static_cast<double>(delay));
    // The length test also guards the division below. Reaching the exact end counts as done: two
    // loops of 100 end at q = 200.
    const bool done = toEnd || length <= 0.0 || (count > 0 && q >= length * count);
    if (done) {
        // Loops between the current one and the last are skipped, not replayed.
        played = count > 0 ? length * count : q;
        eased = 1.0;
        RenderEnd();
    } else {
        const auto k = static_cast<long long>(std::floor(q / length));
        // Lands the old loop on its end once, however many were passed. With length 100 and loop
        // 0, q = 250 gives k = 2, local = 50 and progress 0.5.
        if (k > loop) {
            RenderEnd();
            if (!alive) {
                return false;
            }
            loop = k;
            ResetPass();
        }
        played = q;
        const double local = q - static_cast<double>(k) * length;
        eased = EaseAt(local / length);
        Render(local);
    }
    if (!alive) {
        return false;
    }
    Call(onUpdate);
    return alive && done;
}

void Node::Finish() {
    if (!CheckTarget()) {
        return;
    }
    // A sequence builds its play order in Lock; without it RenderEnd would find nothing to run.
    if (!stepped) {
        Lock();
    }
    if (!started) {
        Begin();
        if (!alive) {
            return;
        }
    }
    const double length = LoopLength();
    const int count = EffectiveLoops();
    played = count > 0 ? length * count : static_cast<double>(loop + 1) * length;
    eased = 1.0;
    RenderEnd();
    if (alive) {
        Call(onUpdate);
    }
}

void Node::End(bool completed) {
    if (!alive) {
        return;
    }
    // Cleared before the callbacks run, so one that ends this node again returns at once.
    alive = false;
    ForEachNested([](Node& nested) { nested.alive = false; });
    CallbackPtr complete = completed ? std::move(onComplete) : nullptr;
    CallbackPtr kill = std::move(onKill);
    onStart.reset();
    onUpdate.reset();
    onComplete.reset();
    onKill.reset();
    Call(complete);
    Call(kill);
}

void Node::Stop(bool complete) {
    if (!alive) {
        return;
    }
    if (!complete) {
        End(false);
        return;
    }
    if (parent) {
        // A nested node jumps to its own end and leaves its sequence, which goes on.
        if (!RootAlive()) {
            return;
        }
        Finish();
        if (alive) {
            End(true);
        }
        return;
    }
    if (busy) {
        // Called from one of its own callbacks: finish once its update has returned.
        completeRequested = true;
        return;
    }
    // While busy is set, a callback asking to complete only leaves a request instead of entering
    // Finish again.
    busy = true;
    Finish();
    busy = false;
    if (alive) {
        End(true);
    }
}

}  // namespace eng::tweening
