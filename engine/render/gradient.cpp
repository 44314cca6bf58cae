/*
 * Evaluates colour gradients and float curves by blending between the two keys around a time, and
 * picks values from a range. Keys are sorted when they are set, and the shared sampler depends on
 * that order.
 */
#include "engine/render/gradient.h"

#include <algorithm>

#include "engine/core/random.h"

namespace eng {

Gradient::Gradient(std::vector<GradientColorKey> colors) {
    std::vector<GradientAlphaKey> alphas;
    // Copy the alphas out before the colour keys are moved away below.
    for (const auto& k : colors)
        alphas.push_back({k.color.a, k.time});
    SetKeys(std::move(colors), std::move(alphas));
}

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    SetKeys(std::move(colors), std::move(alphas));
}

Gradient Gradient::Between(Color a, Color b) {
    return Gradient({{a, 0.0f}, {b, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    // A stable sort keeps keys of equal time in the order given, so two keys at 0.5 make a hard
    // step from the first to the second.
    std::stable_sort(colors.begin(), colors.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
}

namespace {

// Needs at least one key, sorted by time; callers handle the empty case themselves.
template <typename Keys, typename Get, typename Mix>
auto Sample(const Keys& keys, float t, Get get, Mix mix) {
    if (t <= keys.front().time)
        return get(keys.front());
    if (t >= keys.back().time)
        return get(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            // With keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25 of the way.
            float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return mix(get(keys[i - 1]), get(keys[i]), f);
        }
    }
    return get(keys.back());
}

}  // namespace

Color Gradient::Evaluate(float t) const {
    t = Clamp01(t);
    Color c = Color::White();
    if (!colors_.empty()) {
        c = Sample(
            colors_, t, [](const GradientColorKey& k) { return k.color; },
            [](Color a, Color b, float f) { return Lerp(a, b, f); });
    }
    // Alpha comes from the alpha keys alone and replaces whatever the colour keys carried; without
    // alpha keys the result is opaque.
    c.a = alphas_.empty() ? 1.0f
                          : Sample(
                                alphas_, t, [](const GradientAlphaKey& k) { return k.alpha; },
                                [](float a, float b, float f) { return a + (b - a) * f; });
    return c;
}

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Unlike the gradient, t is not clamped, so keys may lie outside 0..1.
float Curve::Evaluate(float t) const {
    if (keys_.empty())
        return 1.0f;
    return Sample(
        keys_, t, [](const Key& k) { return k.value; },
        [](float a, float b, float f) { return a + (b - a) * f; });
}

// A constant takes no number from the generator, leaving its sequence untouched.
float MinMax::Pick(Random& random) const {
    return min == max ? min : random.Range(min, max);
}

}  // namespace eng
