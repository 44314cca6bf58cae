#include "engine/tween/tween_engine.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/tween/detail/node.h"

namespace eng {
namespace {

// The one engine the factories use; set by its owner.
TweenEngine* current = nullptr;

// Clears a flag however the scope is left, so a throwing callback cannot wedge the engine.
struct FlagScope {
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    bool& flag_;
};

}  // namespace

TweenEngine::TweenEngine() = default;

TweenEngine::~TweenEngine() {
    if (current == this) {
        current = nullptr;
    }
    // Ended without callbacks: the objects they refer to may already be gone.
    for (auto& node : nodes_) {
        node->alive = false;
        node->ForEachNested([](tweening::Node& nested) { nested.alive = false; });
    }
}

TweenEngine& TweenEngine::Current() {
    if (!current) {
        log::Error("TweenEngine: no engine is current");
        std::abort();
    }
    return *current;
}

bool TweenEngine::HasCurrent() {
    return current != nullptr;
}

void TweenEngine::SetCurrent(TweenEngine* engine) {
    current = engine;
}

std::weak_ptr<tweening::Node> TweenEngine::Add(std::shared_ptr<tweening::Node> node) {
    // Made inside an update (by a callback): not visited by it, so the next one adds time.
    node->fresh = !updating_;
    std::weak_ptr<tweening::Node> handle = node;
    nodes_.push_back(std::move(node));
    return handle;
}

void TweenEngine::Update(float scaledDt, float unscaledDt) {
    Advance(SecondsToMicros(std::max(scaledDt, 0.0f)), SecondsToMicros(std::max(unscaledDt, 0.0f)));
}

void TweenEngine::Advance(Micros scaledDt, Micros unscaledDt) {
    if (updating_) {
        log::Warning("TweenEngine: an update was asked for from inside a tween callback");
        return;
    }
    {
        FlagScope scope(updating_);
        // Tweens made by callbacks during this pass join at the back and wait for the next.
        const std::size_t count = nodes_.size();
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<tweening::Node> node = nodes_[i];
            Step(*node, std::max<Micros>(scaledDt, 0), std::max<Micros>(unscaledDt, 0));
        }
    }
    std::erase_if(nodes_, [](const auto& node) { return !node->alive || node->parent; });
}

void TweenEngine::Step(tweening::Node& node, Micros scaledDt, Micros unscaledDt) {
    if (!node.alive || node.parent) {
        return;
    }
    if (!node.stepped) {
        node.Lock();
    }
    if (!node.CheckTarget()) {
        return;
    }
    const Micros dt = node.fresh ? 0 : (node.unscaled ? unscaledDt : scaledDt);
    node.fresh = false;
    if (node.paused) {
        return;
    }
    node.elapsed += dt;
    bool done = false;
    {
        FlagScope busy(node.busy);
        done = node.Goto(static_cast<double>(node.elapsed));
        if (node.alive && !done && node.completeRequested) {
            node.Finish();
        }
    }
    if (node.alive && (done || node.completeRequested)) {
        node.End(true);
    }
}

template <typename Match>
int TweenEngine::StopWhere(bool complete, const Match& match) {
    int stopped = 0;
    // Tweens made by callbacks while stopping are not stopped by this call.
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<tweening::Node> node = nodes_[i];
        if (!node->alive || node->parent) {
            continue;
        }
        if (match(*node)) {
            node->Stop(complete);
            ++stopped;
            continue;
        }
        if (!node->IsSequence()) {
            continue;
        }
        std::vector<tweening::Node*> hits;
        node->ForEachNested([&](tweening::Node& nested) {
            if (nested.alive && match(nested)) {
                hits.push_back(&nested);
            }
        });
        for (tweening::Node* hit : hits) {
            // An earlier hit may have held this one, or a callback may have ended it.
            if (hit->alive && node->alive) {
                hit->Stop(complete);
                ++stopped;
            }
        }
    }
    return stopped;
}

int TweenEngine::KillAll(bool complete) {
    return StopWhere(complete, [](const tweening::Node&) { return true; });
}

int TweenEngine::KillTarget(const void* target, bool complete) {
    if (!target) {
        return 0;
    }
    return StopWhere(complete,
                     [target](const tweening::Node& node) { return node.targetKey == target; });
}

int TweenEngine::KillId(std::string_view id, bool complete) {
    if (id.empty()) {
        return 0;
    }
    return StopWhere(complete, [id](const tweening::Node& node) { return node.id == id; });
}

void TweenEngine::SetCapacity(int tweens, int sequences) {
    tweenCapacity_ = std::max(tweens, 0);
    sequenceCapacity_ = std::max(sequences, 0);
    nodes_.reserve(static_cast<std::size_t>(tweenCapacity_ + sequenceCapacity_));
}

int TweenEngine::TweenCount() const {
    return static_cast<int>(std::count_if(nodes_.begin(), nodes_.end(), [](const auto& node) {
        return node->alive && !node->parent && !node->IsSequence();
    }));
}

int TweenEngine::SequenceCount() const {
    return static_cast<int>(std::count_if(nodes_.begin(), nodes_.end(), [](const auto& node) {
        return node->alive && !node->parent && node->IsSequence();
    }));
}

}  // namespace eng
