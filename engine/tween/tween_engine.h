#pragma once
// The tween engine: owns every running tween and sequence and moves them once per frame.
// The game's Engine owns the one instance and makes it current for the tween factories.

#include <cstdint>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "engine/base/time_units.h"
#include "engine/tween/tween.h"

namespace eng {

class TweenEngine {
public:
    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The engine the factories add to. Current() must not be called when none is set.
    static TweenEngine& Current();
    static bool HasCurrent();
    // Makes engine current (null clears it); an engine clears it itself when destroyed.
    static void SetCurrent(TweenEngine* engine);

    // Once per frame: scaled time moves ordinary tweens, unscaled time the ones set to run
    // independently of the time scale. Callbacks run inside. A tween made since the last
    // update starts its clock now, so this update adds no time to it.
    void Update(float scaledDt, float unscaledDt);
    void Advance(Micros scaledDt, Micros unscaledDt);

    // Each returns how many top-level tweens and sequences (and, for KillTarget and KillId,
    // elements of sequences) it stopped. Complete instead of kill when asked.
    int KillAll(bool complete = false);
    // Tweens whose target key is target; a matching element leaves its sequence, which
    // goes on.
    int KillTarget(const void* target, bool complete = false);
    int KillId(std::string_view id, bool complete = false);

    // Room reserved for this many top-level tweens and sequences; more still fit.
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return tweenCapacity_; }
    int SequenceCapacity() const { return sequenceCapacity_; }
    // Active top-level tweens and sequences.
    int TweenCount() const;
    int SequenceCount() const;

    // For the factories: takes ownership of a new tween or sequence.
    std::weak_ptr<tweening::Node> Add(std::shared_ptr<tweening::Node> node);
    // Seeded source for shakes, so a run replays exactly.
    std::mt19937& Random() { return random_; }

private:
    void Step(tweening::Node& node, Micros scaledDt, Micros unscaledDt);
    template <typename Match>
    int StopWhere(bool complete, const Match& match);

    std::vector<std::shared_ptr<tweening::Node>> nodes_;
    bool updating_ = false;
    int tweenCapacity_ = 0;
    int sequenceCapacity_ = 0;
    std::mt19937 random_{0x7e3e5u};
};

}  // namespace eng
