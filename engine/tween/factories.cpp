/*
 * Builds tween nodes, adds them to the current engine and returns handles to them. To wraps the
 * end value in a ValueNode, while Punch and Shake first build a shape, a function from progress to
 * an offset, and pass it through AddWave into a WaveNode. Each factory returns an empty handle
 * when there is no engine, and those that take a getter and setter also do so when either is
 * empty.
 */
#include "engine/tween/factories.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/base/log.h"
#include "engine/tween/detail/sequence_node.h"
#include "engine/tween/detail/value_node.h"
#include "engine/tween/tween_engine.h"

namespace eng::tween {
namespace {

// HasCurrent is asked first because Current aborts the program when no engine is set.
TweenEngine* EngineOrWarn() {
    if (!TweenEngine::HasCurrent()) {
        log::Error("Tween: no tween engine is current; nothing will animate");
        return nullptr;
    }
    return &TweenEngine::Current();
}

float Uniform(std::mt19937& rng, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(rng);
}

// The unnamed Vec2 only selects the overload, so that templates can ask for a direction of type V
// by passing V{}.
Vec2 RandomDirection(std::mt19937& rng, Vec2) {
    const float a = Uniform(rng, 0.0f, 2.0f * std::numbers::pi_v<float>);
    return {std::cos(a), std::sin(a)};
}

Vec3 RandomDirection(std::mt19937& rng, Vec3) {
    // Uniform on the sphere: uniform height, uniform angle around.
    const float z = Uniform(rng, -1.0f, 1.0f);
    const float a = Uniform(rng, 0.0f, 2.0f * std::numbers::pi_v<float>);
    // Radius of the circle at height z, which gives the result length 1: z = 0.6 gives 0.8. The
    // max keeps rounding from handing sqrt a negative number.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vec2 Turn(std::mt19937& rng, Vec2 dir, float maxDegrees) {
    const float a = Uniform(rng, -maxDegrees, maxDegrees) * kDeg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    return {dir.x * c - dir.y * s, dir.x * s + dir.y * c};
}

// Rotates dir about a random axis at right angles to it. The cross product nearly vanishes when
// the random direction is almost parallel to dir, and normalizing it would then be meaningless, so
// up to eight draws are tried before dir is returned unchanged.
Vec3 Turn(std::mt19937& rng, Vec3 dir, float maxDegrees) {
    Vec3 axis{0.0f};
    for (int tries = 0; tries < 8 && glm::dot(axis, axis) < 1e-6f; ++tries) {
        axis = glm::cross(dir, RandomDirection(rng, Vec3{}));
    }
    if (glm::dot(axis, axis) < 1e-6f) {
        return dir;
    }
    const float a = Uniform(rng, -maxDegrees, maxDegrees) * kDeg2Rad;
    return glm::angleAxis(a, glm::normalize(axis)) * dir;
}

template <Vector V>
Tween AddWave(TweenEngine& engine, Getter<V> get, Setter<V> set,
              typename tweening::WaveNode<V>::Shape shape, float duration, bool snap) {
    auto node = std::make_shared<tweening::WaveNode<V>>(engine, std::move(get), std::move(set),
                                                        std::move(shape),
                                                        tweening::ToMicros(duration), snap);
    // The shape already holds the motion over time, so the node starts out linear; a later SetEase
    // on the handle can still replace this.
    node->ease = Ease::Linear;
    return Tween(engine.Add(std::move(node)));
}

}  // namespace

template <Value T>
Tween To(Getter<T> get, Setter<T> set, T end, float duration) {
    TweenEngine* engine = EngineOrWarn();
    if (!engine || !get || !set) {
        // Calling an empty std::function throws, so a missing getter or setter is refused here
        // rather than during an update.
        return {};
    }
    return Tween(engine->Add(std::make_shared<tweening::ValueNode<T>>(
        *engine, std::move(get), std::move(set), end, tweening::ToMicros(duration))));
}

// The template bodies live in this file, so other files can link only against the types listed
// here. A new value type needs a line here as well as a place in the Value concept.
template Tween To<float>(Getter<float>, Setter<float>, float, float);
template Tween To<double>(Getter<double>, Setter<double>, double, float);
template Tween To<Vec2>(Getter<Vec2>, Setter<Vec2>, Vec2, float);
template Tween To<Vec3>(Getter<Vec3>, Setter<Vec3>, Vec3, float);
template Tween To<Quat>(Getter<Quat>, Setter<Quat>, Quat, float);
template Tween To<Color>(Getter<Color>, Setter<Color>, Color, float);

eng::Sequence Sequence() {
    TweenEngine* engine = EngineOrWarn();
    if (!engine) {
        return {};
    }
    return eng::Sequence(engine->Add(std::make_shared<tweening::SequenceNode>(*engine)));
}

template <Vector V>
Tween Punch(Getter<V> get, Setter<V> set, V strength, float duration, int vibrato,
            float elasticity) {
    TweenEngine* engine = EngineOrWarn();
    if (!engine || !get || !set) {
        return {};
    }
    const double swings = std::max(vibrato, 1);
    const double back = std::clamp(elasticity, 0.0f, 1.0f);
    // A sine whose negative half is scaled by the elasticity, under a linear fade that makes the
    // offset zero at t = 1. With one swing and elasticity 0.5, t = 0.25 gives 0.75 of strength and
    // t = 0.75 gives -0.125 of it.
    auto shape = [strength, swings, back](double t) {
        double wave = std::sin(2.0 * std::numbers::pi * swings * t);
        if (wave < 0.0) {
            wave *= back;
        }
        return strength * static_cast<float>(wave * (1.0 - t));
    };
    return AddWave<V>(*engine, std::move(get), std::move(set), shape, duration, false);
}

template Tween Punch<Vec2>(Getter<Vec2>, Setter<Vec2>, Vec2, float, int, float);
template Tween Punch<Vec3>(Getter<Vec3>, Setter<Vec3>, Vec3, float, int, float);

template <Vector V>
Tween Shake(Getter<V> get, Setter<V> set, V strength, float duration, int vibrato, float randomness,
            bool snapping, bool fadeOut) {
    TweenEngine* engine = EngineOrWarn();
    if (!engine || !get || !set) {
        return {};
    }
    // Offsets at evenly spaced moments, from rest back to rest.
    const int jolts = std::max(vibrato, 1);
    const int segments = jolts + 1;
    const float turn = std::clamp(randomness, 0.0f, 180.0f);
    // Shared with everything else that draws from this engine, so the jolts depend on the order in
    // which shakes are made.
    std::mt19937& rng = engine->Random();
    // The first and last points stay zero, which is what starts and ends the shake at rest. A
    // vibrato of 10 makes 11 segments and 12 points, of which 1 to 10 are filled below.
    std::vector<V> points(static_cast<std::size_t>(segments) + 1, V(0.0f));
    V dir = RandomDirection(rng, V{});
    for (int i = 1; i <= jolts; ++i) {
        if (i > 1) {
            dir = Turn(rng, -dir, turn);
        }
        // Falls evenly but is never zero for a jolt: with 10 jolts the first is scaled by 10/11
        // and the last by 1/11.
        const float fade = fadeOut ? static_cast<float>(segments - i) / segments : 1.0f;
        points[static_cast<std::size_t>(i)] = strength * dir * fade;
    }
    auto shape = [points = std::move(points), segments](double t) {
        // An ease that overshoots can pass progress outside 0..1, which would index outside the
        // points.
        const double at = std::clamp(t, 0.0, 1.0) * segments;
        // At t = 1 the position equals segments; holding i one lower gives f = 1 and lands on the
        // last point instead of reading past it.
        const int i = std::min(static_cast<int>(at), segments - 1);
        const float f = static_cast<float>(at - i);
        const V& a = points[static_cast<std::size_t>(i)];
        const V& b = points[static_cast<std::size_t>(i) + 1];
        return a + (b - a) * f;
    };
    return AddWave<V>(*engine, std::move(get), std::move(set), std::move(shape), duration,
                      snapping);
}

template Tween Shake<Vec2>(Getter<Vec2>, Setter<Vec2>, Vec2, float, int, float, bool, bool);
template Tween Shake<Vec3>(Getter<Vec3>, Setter<Vec3>, Vec3, float, int, float, bool, bool);

}  // namespace eng::tween
