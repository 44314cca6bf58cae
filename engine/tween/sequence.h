#pragma once
// Handle to a sequence: tweens, intervals and callbacks laid out on one clock. Build it
// before its first update; the sequence's own ease (linear unless set) remaps its clock.

#include "engine/tween/tween.h"

namespace eng {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<tweening::Node> node) : Tween(std::move(node)) {}

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the start of the element added last by Append, Insert or an interval or callback.
    Sequence& Join(const Tween& tween);
    // At the given second of the sequence.
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback fn);
    Sequence& InsertCallback(float atSeconds, TweenCallback fn);

    // The chained setters of Tween, keeping the sequence type.
    Sequence& SetEase(Ease ease) { return Chain(Tween::SetEase(ease)); }
    Sequence& SetEase(EaseCurve curve) { return Chain(Tween::SetEase(std::move(curve))); }
    Sequence& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int loops) { return Chain(Tween::SetLoops(loops)); }
    Sequence& SetUpdate(bool independent) { return Chain(Tween::SetUpdate(independent)); }
    Sequence& SetTarget(const void* key) { return Chain(Tween::SetTarget(key)); }
    Sequence& SetTarget(const void* key, LifeHandle alive) {
        return Chain(Tween::SetTarget(key, std::move(alive)));
    }
    Sequence& SetId(std::string id) { return Chain(Tween::SetId(std::move(id))); }
    Sequence& OnStart(TweenCallback fn) { return Chain(Tween::OnStart(std::move(fn))); }
    Sequence& OnUpdate(TweenCallback fn) { return Chain(Tween::OnUpdate(std::move(fn))); }
    Sequence& OnComplete(TweenCallback fn) { return Chain(Tween::OnComplete(std::move(fn))); }
    Sequence& OnKill(TweenCallback fn) { return Chain(Tween::OnKill(std::move(fn))); }

private:
    Sequence& Chain(Tween&) { return *this; }
};

}  // namespace eng
