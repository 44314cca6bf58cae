/*
 * Carries out handle calls by locking the weak pointer and reading or writing the node's fields,
 * which the engine uses when it steps the node. If the node is gone, setters do nothing and
 * queries return false or zero.
 */
#include "engine/tween/tween.h"

#include "engine/tween/detail/node.h"

namespace eng {

Tween& Tween::SetEase(Ease ease) {
    if (auto node = Lock()) {
        node->ease = ease;
        // Drops a custom curve set earlier, which would otherwise stay on the node beside the
        // named ease.
        node->curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
    if (auto node = Lock()) {
        node->curve = std::move(curve);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto node = Lock()) {
        node->delay = tweening::ToMicros(seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops) {
    if (auto node = Lock()) {
        // Any negative count is stored as -1, the single mark for endless looping.
        node->loops = loops < 0 ? -1 : loops;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool independentOfTimeScale) {
    if (auto node = Lock()) {
        node->unscaled = independentOfTimeScale;
    }
    return *this;
}

Tween& Tween::SetTarget(const void* key) {
    if (auto node = Lock()) {
        node->targetKey = key;
        // No life handle comes with this overload, so watching turned on by an earlier call is
        // switched off.
        node->watchTarget = false;
    }
    return *this;
}

Tween& Tween::SetTarget(const void* key, LifeHandle alive) {
    if (auto node = Lock()) {
        node->targetKey = key;
        node->target = std::move(alive);
        node->watchTarget = true;
    }
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (auto node = Lock()) {
        node->id = std::move(id);
    }
    return *this;
}

Tween& Tween::OnStart(TweenCallback fn) {
    // An ended node can still be locked until the engine removes it after its pass, so alive is
    // checked too and late callbacks are not stored.
    if (auto node = Lock(); node && node->alive) {
        node->onStart = tweening::MakeCallback(std::move(fn));
    }
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback fn) {
    if (auto node = Lock(); node && node->alive) {
        node->onUpdate = tweening::MakeCallback(std::move(fn));
    }
    return *this;
}

Tween& Tween::OnComplete(TweenCallback fn) {
    if (auto node = Lock(); node && node->alive) {
        node->onComplete = tweening::MakeCallback(std::move(fn));
    }
    return *this;
}

Tween& Tween::OnKill(TweenCallback fn) {
    if (auto node = Lock(); node && node->alive) {
        node->onKill = tweening::MakeCallback(std::move(fn));
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto node = Lock()) {
        node->Stop(complete);
    }
}

void Tween::Complete() {
    Kill(true);
}

void Tween::Pause() {
    if (auto node = Lock()) {
        // The flag goes on the root because the engine steps only nodes without a parent and tests
        // paused there.
        node->Root().paused = true;
    }
}

void Tween::Play() {
    if (auto node = Lock()) {
        node->Root().paused = false;
    }
}

bool Tween::IsActive() const {
    auto node = Lock();
    return node && node->alive;
}

bool Tween::IsPlaying() const {
    auto node = Lock();
    return node && node->alive && !node->Root().paused;
}

float Tween::Elapsed() const {
    auto node = Lock();
    // Node times are in microseconds: 1500000 played gives 1.5 seconds.
    return node ? static_cast<float>(node->played / 1e6) : 0.0f;
}

float Tween::Duration() const {
    auto node = Lock();
    return node ? static_cast<float>(node->LoopLength() / 1e6) : 0.0f;
}

float Tween::EasedProgress() const {
    auto node = Lock();
    return node ? static_cast<float>(node->eased) : 0.0f;
}

bool Tween::SameAs(const Tween& other) const {
    // Compares ownership rather than locked pointers, so two different tweens that have both ended
    // still count as different; locking would give null for each.
    return !node_.owner_before(other.node_) && !other.node_.owner_before(node_);
}

}  // namespace eng
