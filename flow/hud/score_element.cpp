/*
 * Keeps two numbers: the total, which takes each gain at once, and the displayed value, which a
 * tween moves towards it. Initialize sets both and subscribes to the board's score event; each
 * event then adds to the total and restarts the count from the displayed value. Clear and
 * OnDestroy stop the tween and unsubscribe.
 */
#include "flow/hud/score_element.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/game_grid.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/tween/factories.h"
#include "engine/ui/label.h"

namespace UI::Elements {

void ScoreElement::Initialize(std::int64_t score) {
    scoreTween.Kill();
    totalScore = displayedScore = score;
    SetScoreLabel(score);
    // Initialize may run again without a Clear between; the flag keeps the handler from being
    // added twice, which could count each gain double.
    if (!subscribed_) {
        Grid::GameGrid::OnScore.Add(this, &ScoreElement::GameGridOnOnScore);
        subscribed_ = true;
    }
}

void ScoreElement::Clear() {
    // A count still running would write the last game's number over the 0.
    scoreTween.Kill();
    totalScore = displayedScore = 0;
    SetScoreLabel(0);
    if (subscribed_) {
        Grid::GameGrid::OnScore.Remove(this, &ScoreElement::GameGridOnOnScore);
        subscribed_ = false;
    }
}

void ScoreElement::OnDestroy() {
    // The tween's callbacks capture this, so it must not outlive the element.
    scoreTween.Kill();
    if (subscribed_)
        Grid::GameGrid::OnScore.Remove(this, &ScoreElement::GameGridOnOnScore);
    subscribed_ = false;
}

void ScoreElement::SetScoreLabel(std::int64_t value) {
    if (scoreLabel)
        scoreLabel->SetText(eng::ToText(value));
}

float ScoreElement::CountDuration(std::int64_t difference) const {
    // The added 1 keeps the logarithm defined for a gap of 0. With the default base, a gain of 99
    // gives 0.35 + 0.1 * 2 = 0.55 seconds.
    float gap = static_cast<float>(std::llabs(difference));
    float d = countDuration + 0.1f * std::log10(gap + 1.0f);
    return std::clamp(d, MinCountDuration, MaxCountDuration);
}

void ScoreElement::GameGridOnOnScore(std::int64_t score) {
    totalScore += score;
    const std::int64_t target = totalScore;
    if (scoreTween.IsActive())
        scoreTween.Kill();
    // From the number on the label now, which a stopped count may have left short.
    const std::int64_t start = displayedScore;
    // Nothing to count, as after a gain of 0 with no count pending.
    if (start == target) {
        SetScoreLabel(start);
        return;
    }
    // Counts in double, which holds whole numbers exactly up to 2^53, where float stops at 2^24.
    scoreTween = eng::tween::To<double>([start] { return static_cast<double>(start); },
                                        [this](double v) {
                                            displayedScore =
                                                static_cast<std::int64_t>(eng::RoundToEven(v));
                                            SetScoreLabel(displayedScore);
                                        },
                                        static_cast<double>(target), CountDuration(target - start))
                     .SetEase(ease)
                     .SetTarget(this, Handle())
                     .OnComplete([this, target] {
                         displayedScore = target;
                         SetScoreLabel(target);
                     });
}

}  // namespace UI::Elements
