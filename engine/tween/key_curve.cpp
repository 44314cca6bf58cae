/*
 * Keeps keys sorted by time and blends between the two around t; Evaluate's binary search relies
 * on the order set by the constructor.
 */
#include "engine/tween/key_curve.h"

#include <algorithm>

namespace eng {

KeyCurve::KeyCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // Stable, so inner keys sharing a time keep their given order and form a step: the curve
    // arrives at the first and leaves from the last.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

KeyCurve KeyCurve::Linear() {
    return KeyCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
}

float KeyCurve::Evaluate(float t) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (t <= keys_.front().time) {
        return keys_.front().value;
    }
    if (t >= keys_.back().time) {
        return keys_.back().value;
    }
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float v, const CurveKey& k) { return v < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) {
        return b.value;
    }
    const float u = (t - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    const float h10 = u3 - 2.0f * u2 + u;
    const float h01 = -2.0f * u3 + 3.0f * u2;
    const float h11 = u3 - u2;
    // Tangents are slopes per unit of time while u runs 0..1 across the segment, so they are
    // scaled by span.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace eng
