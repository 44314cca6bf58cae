#pragma once
// One tween or sequence as the engine runs it: timing (delay, loops, clock), callbacks and
// the flags that handles read. Tween and Sequence are the public handles to it; only the
// tween engine's own files include this header.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/lifetime.h"
#include "engine/base/time_units.h"
#include "engine/tween/ease.h"

namespace eng {
class TweenEngine;
}

namespace eng::tweening {

// Callbacks are held by shared pointer so that one may replace itself (or be replaced by
// another callback) while it runs.
using CallbackPtr = std::shared_ptr<const std::function<void()>>;

inline void Call(const CallbackPtr& callback) {
    if (callback) {
        CallbackPtr keep = callback;
        (*keep)();
    }
}

inline CallbackPtr MakeCallback(std::function<void()> fn) {
    return fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
}

// Seconds from the caller as engine time; negative or not-a-number counts as zero.
inline Micros ToMicros(float seconds) {
    return SecondsToMicros(seconds > 0.0f ? seconds : 0.0f);
}

class Node {
public:
    Node(TweenEngine& engine, bool sequence) : engine(&engine), sequence_(sequence) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    bool IsSequence() const { return sequence_; }

    // Length of one loop, in microseconds.
    virtual double LoopLength() = 0;
    // Loops that actually run: a nested node cannot loop forever inside its sequence.
    int EffectiveLoops() const;
    // Room the node takes inside a sequence: its delay plus all its loops.
    double SlotLength();

    // Moves the node to time t of its slot (microseconds since the slot began, delay
    // included); toEnd asks for the end of the last loop. Returns true once it has ended.
    bool Goto(double t, bool toEnd = false);
    // Starts the node if needed and jumps to the end of its current loop.
    void Finish();
    // The node stops being active, with everything nested in it; runs OnComplete when it
    // completed, then OnKill.
    void End(bool completed);
    // Kill, or Complete when asked, as the handle and the engine's bulk kills do.
    void Stop(bool complete);

    Node& Root();
    bool RootAlive() { return Root().alive; }
    // False when the target has died; the node has then been ended quietly.
    bool CheckTarget();

    // Fixes the layout of nested nodes before the first update; after it nothing is added.
    virtual void Lock() { stepped = true; }
    // Gets nested elements ready to run again in the next loop.
    virtual void ResetPass() {}
    // Visits every node nested below this one, depth first.
    virtual void ForEachNested(const std::function<void(Node&)>& /*visit*/) {}

    double EaseAt(double progress) const;

    // Settings.
    Ease ease = kDefaultEase;
    EaseCurve curve;
    Micros delay = 0;
    int loops = 1;
    bool unscaled = false;
    const void* targetKey = nullptr;
    LifeHandle target;
    bool watchTarget = false;
    std::string id;
    CallbackPtr onStart, onUpdate, onComplete, onKill;

    // State.
    TweenEngine* engine;
    Node* parent = nullptr;  // the sequence holding this node; null at the top level
    bool alive = true;       // not yet ended
    bool started = false;    // start values taken, OnStart run
    bool stepped = false;    // seen by an update (or completed): its layout is fixed
    bool fresh = true;       // made between updates: its first update adds no time
    bool paused = false;
    bool busy = false;  // inside its own update: Complete waits until it returns
    bool completeRequested = false;
    Micros elapsed = 0;   // top-level clock, delay included
    double played = 0.0;  // microseconds played after the delay, last placed
    long long loop = 0;   // loop being played
    double eased = 0.0;   // eased progress of the current loop

protected:
    virtual void Capture() {}
    // Places the values at local time (0..LoopLength) of the current loop.
    virtual void Render(double local) = 0;
    virtual void RenderEnd() = 0;

private:
    void Begin();
    bool sequence_;
};

}  // namespace eng::tweening
