/*
 * Turns linear progress into eased progress for the built-in curves. Both public functions go
 * through EvaluatePrecise, which answers for progress at or beyond either end itself and passes
 * only values strictly between 0 and 1 to Curve, a switch over closed formulas. The formulas can
 * therefore be slightly off at the ends, but may rely on t staying inside the range. Nothing here
 * keeps state, so a result depends on the arguments alone.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr double kPi = std::numbers::pi;

// Four parabolas of equal steepness, each moved to its own centre and lifted so that neighbours
// meet at 1. Since n equals d * d, the first arc reaches exactly 1 at t = 1 / d; the second is
// half a step from its centre there, giving 0.25 + 0.75 = 1. Changing one constant alone breaks
// these joins.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) {
        return n * t * t;
    }
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// A raised cosine that covers one pass per half wave: with three passes it is 1 at t = 1/3, 0 at
// 2/3 and 1 again at the end. An even count would finish at 0 and then jump to the 1 that
// EvaluatePrecise returns.
double FlashWave(double t) {
    return (1.0 - std::cos(kFlashPasses * kPi * t)) / 2.0;
}

double InOutQuad(double t) {
    return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2.0) / 2.0;
}

double Curve(Ease ease, double t) {
    constexpr double c1 = kBackOvershoot;
    // InOutBack halves each of its two parts, and the overshoot with them. This larger constant
    // pulls back about 20% before the halving, which leaves the same 10% as InBack.
    constexpr double c2 = c1 * 1.525;
    constexpr double c3 = c1 + 1.0;
    constexpr double c4 = 2.0 * kPi / 3.0;
    constexpr double c5 = 2.0 * kPi / 4.5;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::InOutQuad:
            return InOutQuad(t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0 + std::pow(t - 1.0, 3.0);
        case Ease::InOutCubic:
            return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3.0) / 2.0;
        case Ease::InQuart:
            return std::pow(t, 4.0);
        case Ease::OutQuart:
            return 1.0 - std::pow(1.0 - t, 4.0);
        case Ease::InOutQuart:
            return t < 0.5 ? 8.0 * std::pow(t, 4.0) : 1.0 - std::pow(-2.0 * t + 2.0, 4.0) / 2.0;
        case Ease::InQuint:
            return std::pow(t, 5.0);
        case Ease::OutQuint:
            return 1.0 - std::pow(1.0 - t, 5.0);
        case Ease::InOutQuint:
            return t < 0.5 ? 16.0 * std::pow(t, 5.0) : 1.0 - std::pow(-2.0 * t + 2.0, 5.0) / 2.0;
        case Ease::InExpo:
            // Approaches 0 without reaching it: t = 0 would give 2^-10, about 0.001. The end check
            // in EvaluatePrecise supplies the true 0.
            return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo:
            return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                           : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc:
            // Needs t no greater than 1, or the root is taken of a negative number and the result
            // is NaN.
            return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2.0)) + 1.0) / 2.0;
        case Ease::InElastic:
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * c4);
        case Ease::OutElastic:
            // A sine inside a shrinking envelope, centred on the end value. It first crosses 1 at
            // t = 0.075, where the sine's argument is zero, and swings around it from then on.
            return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * c4) + 1.0;
        case Ease::InOutElastic:
            return t < 0.5
                       ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * c5)) /
                             2.0
                       : (std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * c5)) /
                                 2.0 +
                             1.0;
        case Ease::InBack:
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack:
            return 1.0 + c3 * std::pow(t - 1.0, 3.0) + c1 * std::pow(t - 1.0, 2.0);
        case Ease::InOutBack:
            return t < 0.5 ? (std::pow(2.0 * t, 2.0) * ((c2 + 1.0) * 2.0 * t - c2)) / 2.0
                           : (std::pow(2.0 * t - 2.0, 2.0) * ((c2 + 1.0) * (t * 2.0 - 2.0) + c2) +
                              2.0) /
                                 2.0;
        case Ease::InBounce:
            return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0
                           : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
        case Ease::Flash:
            return FlashWave(t);
        case Ease::InFlash:
            // Easing the progress fed to the wave changes the rhythm, not the height: the first
            // peak comes when t * t = 1/3, at about t = 0.58, and the last at 1.
            return FlashWave(t * t);
        case Ease::OutFlash:
            return FlashWave(1.0 - (1.0 - t) * (1.0 - t));
        case Ease::InOutFlash:
            return FlashWave(InOutQuad(t));
    }
    // Reached only by a value that matches no case, such as a number cast to Ease; it then behaves
    // as Linear.
    return t;
}

}  // namespace

double EvaluatePrecise(Ease ease, double t) {
    // Exact ends keep chained tweens and sequence clocks landing on their end values.
    if (!(t > 0.0)) {
        // The test is written as a negation so that NaN, which fails every comparison, also ends
        // here instead of reaching Curve.
        return 0.0;
    }
    if (t >= 1.0) {
        return 1.0;
    }
    return Curve(ease, t);
}

float Evaluate(Ease ease, float t) {
    return static_cast<float>(EvaluatePrecise(ease, t));
}

}  // namespace eng
