#pragma once
// A curve drawn through keys (time, value, tangents), for eases and other shapes that are
// stored as data rather than written as code. Passes as an EaseCurve.

#include <vector>

namespace eng {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving the key
};

class KeyCurve {
public:
    KeyCurve() = default;
    // Keys may come in any order; they are kept sorted by time.
    explicit KeyCurve(std::vector<CurveKey> keys);

    // A straight line from (0, 0) to (1, 1).
    static KeyCurve Linear();

    // Cubic Hermite between the keys around t; the end keys' values hold outside them.
    // A curve without keys is 0 everywhere.
    float Evaluate(float t) const;
    float operator()(float t) const { return Evaluate(t); }

    const std::vector<CurveKey>& keys() const { return keys_; }

private:
    std::vector<CurveKey> keys_;
};

}  // namespace eng
