#pragma once
// Handle to a running tween or sequence. Handles are cheap to copy; an empty handle, or one
// whose tween has ended, accepts every call and does nothing. Setters chain.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/lifetime.h"
#include "engine/tween/ease.h"

namespace eng {

namespace tweening {  // the engine's own side of a handle
class Node;
}

using TweenCallback = std::function<void()>;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<tweening::Node> node) : node_(std::move(node)) {}

    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseCurve curve);
    // Seconds before it starts; its start values are taken when the delay has passed.
    Tween& SetDelay(float seconds);
    // Plays this many times, restarting from its start values; -1 repeats without end (the
    // delay is waited once, before the first loop).
    Tween& SetLoops(int loops);
    // True: runs on real time, which the engine's time scale does not slow.
    Tween& SetUpdate(bool independentOfTimeScale);
    // The object animated, for KillTarget. With a life handle the tween also dies quietly
    // (no completion) at its next update once the object has gone.
    Tween& SetTarget(const void* key);
    Tween& SetTarget(const void* key, LifeHandle alive);
    // A name for KillId.
    Tween& SetId(std::string id);

    // When it first starts (after its delay).
    Tween& OnStart(TweenCallback fn);
    // After every update that moved its values.
    Tween& OnUpdate(TweenCallback fn);
    // When it reaches its end (for a nested element: each time its sequence passes its end).
    Tween& OnComplete(TweenCallback fn);
    // When it ends for any reason: completed, killed, or its target gone.
    Tween& OnKill(TweenCallback fn);

    // Stops it where it stands, without OnComplete; with complete, same as Complete().
    // On an element of a sequence, only that element stops; the sequence goes on.
    void Kill(bool complete = false);
    // Jumps to the end values (nested elements included) and runs OnComplete.
    void Complete();
    // Holds or resumes the top-level tween or sequence this handle belongs to.
    void Pause();
    void Play();

    // Not yet ended (an element is active while its sequence is).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Seconds played after the delay, every loop counted.
    float Elapsed() const;
    // Seconds of one loop, delay not included.
    float Duration() const;
    // Eased progress of the current loop, as the values last followed it.
    float EasedProgress() const;

    // Both handles refer to the same tween (two empty handles do too).
    bool SameAs(const Tween& other) const;

protected:
    std::shared_ptr<tweening::Node> Lock() const { return node_.lock(); }
    static std::shared_ptr<tweening::Node> LockOf(const Tween& tween) { return tween.Lock(); }
    std::weak_ptr<tweening::Node> node_;
};

}  // namespace eng
