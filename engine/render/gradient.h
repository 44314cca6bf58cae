#pragma once
// Values that change over a 0..1 span: a colour gradient (colour and alpha keys, blended
// linearly), a float curve (keys blended linearly) and a number that is either a constant
// or random between two constants.

#include <vector>

#include "engine/base/math.h"

namespace eng {

class Random;

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

class Gradient {
public:
    Gradient() = default;
    // From colour keys only (alpha taken from the keys' colours).
    Gradient(std::vector<GradientColorKey> colors);
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    // Two-key gradient from a to b.
    static Gradient Between(Color a, Color b);

    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    const std::vector<GradientColorKey>& ColorKeys() const { return colors_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphas_; }

    // t is clamped to 0..1; no keys gives white.
    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> colors_;
    std::vector<GradientAlphaKey> alphas_;
};

class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };
    Curve() = default;
    Curve(std::vector<Key> keys);
    static Curve Constant(float v) { return Curve({{0.0f, v}, {1.0f, v}}); }
    static Curve Linear(float from, float to) { return Curve({{0.0f, from}, {1.0f, to}}); }

    // Holds the first and last key's values outside them; no keys gives 1.
    float Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

// A constant, or a random value between two constants picked per use.
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    MinMax() = default;
    MinMax(float constant) : min(constant), max(constant) {}
    MinMax(float lo, float hi) : min(lo), max(hi) {}
    // The largest value it can give (what "the maximum start lifetime" asks for).
    float Max() const { return min > max ? min : max; }
    float Pick(Random& random) const;
};

}  // namespace eng
