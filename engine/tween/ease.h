#pragma once
// Easing curves: map a tween's linear progress 0..1 to the progress its values follow.
// Every named curve starts at 0 and ends at 1; Back and Elastic overshoot in between.

#include <cstdint>
#include <functional>

namespace eng {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // The value blinks between start and end (three passes) and settles on the end.
    Flash,
    InFlash,     // blinks faster and faster
    OutFlash,    // blinks slower and slower
    InOutFlash,  // speeds up, then slows down
};

// Used wherever no ease is given.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far InBack/OutBack pull past their ends (about 10%).
inline constexpr double kBackOvershoot = 1.70158;
// Passes between start and end made by the flash curves (odd, so they finish on the end).
inline constexpr int kFlashPasses = 3;

// A custom curve: progress 0..1 in, eased progress out.
using EaseCurve = std::function<float(float)>;

// Eased progress for t, which is clamped to 0..1.
float Evaluate(Ease ease, float t);
// Same in double precision, for clocks that must stay exact over long sequences.
double EvaluatePrecise(Ease ease, double t);

}  // namespace eng
