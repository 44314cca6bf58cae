/*
 * Counts the board's points toward a goal and animates the bar and label behind them. The numbers
 * change at once on a score, while the animation only catches up, so GetMeterData does not depend
 * on how far the bar has moved. A new score first completes the running animation, whose end
 * callback still reads the old goal and current. Initialize starts listening to the board's static
 * score event, and Clear or destruction stops it.
 */
#include "flow/hud/power_up_meter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "board/game_grid.h"
#include "engine/base/format.h"
#include "engine/tween/factories.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace UI::Elements {

eng::Event<> PowerUpMeter::OnGoalAchieved;

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Whole points toward zero. A value that is not a number, or one past what a whole number
// holds, would make the conversion undefined (and shows as -2147483648 in practice).
std::int32_t WholePoints(float value) {
    // Tested apart because a clamp lets a NaN through: its comparisons with both bounds are false.
    if (std::isnan(value))
        return 0;
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    // Clamped as a double, which holds 2147483647 exactly; a float would round that bound up to
    // 2147483648, one too many for the result. The cast then cuts toward zero, so 149.9 gives 149.
    return static_cast<std::int32_t>(std::clamp(static_cast<double>(value), kLow, kHigh));
}

}  // namespace

std::string PowerUpMeter::LabelText(float value, float of) {
    return eng::Format("{0}/{1}", WholePoints(value), WholePoints(of));
}

void PowerUpMeter::Initialize(float g, float c) {
    // Comes before the new values are stored, so the old animation's last writes are overwritten
    // below and do not land on the new game's bar.
    KillFillSequence();
    goal = g;
    current = c;
    // A goal of 0 (a meter stored while inactive) shows empty rather than dividing by it.
    SetFill(g > 0.0f ? c / g : 0.0f);
    SetLabel(c, g);
    // The flag keeps a repeated set-up from adding a second handler, which would count each score
    // twice.
    if (!subscribed_) {
        Grid::GameGrid::OnScore.Add(this, &PowerUpMeter::OnOnScore);
        subscribed_ = true;
    }
}

void PowerUpMeter::Clear() {
    goal = 0.0f;
    current = 0.0f;
    KillFillSequence();
    if (subscribed_) {
        Grid::GameGrid::OnScore.Remove(this, &PowerUpMeter::OnOnScore);
        subscribed_ = false;
    }
}

void PowerUpMeter::OnDestroy() {
    KillFillSequence();
    // The score event is static and outlives this meter, so a handler left in it would be called
    // on a destroyed object.
    if (subscribed_) {
        Grid::GameGrid::OnScore.Remove(this, &PowerUpMeter::OnOnScore);
        subscribed_ = false;
    }
}

Save::Structs::SaveMeter PowerUpMeter::GetMeterData() const {
    Save::Structs::SaveMeter data;
    data.current = current;
    data.goal = goal;
    return data;
}

void PowerUpMeter::KillFillSequence() {
    // Forgotten before completing: the completion itself forgets it too.
    eng::Tween running = fillSequence;
    fillSequence = eng::Tween();
    if (running.IsActive())
        running.Complete();
}

float PowerUpMeter::Fill() const {
    return fillImage ? fillImage->FillAmount() : 0.0f;
}

void PowerUpMeter::SetFill(float f) {
    if (fillImage)
        fillImage->SetFillAmount(f);
}

void PowerUpMeter::SetLabel(float value, float of) {
    if (amountLabel)
        amountLabel->SetText(LabelText(value, of));
}

eng::Tween PowerUpMeter::FillTween(float to, float labelGoal, float labelStart, float labelEnd) {
    return eng::tween::To<float>([this] { return Fill(); }, [this](float f) { SetFill(f); }, to,
                                 fillTweenDuration)
        .SetEase(fillEase)
        .OnUpdate([this, labelGoal, labelStart, labelEnd] {
            // The label follows the bar's fill, not the tween's clock.
            float v = labelStart + (labelEnd - labelStart) * Clamp01(Fill());
            // The inner max keeps the upper bound from falling below 0, since std::clamp is
            // undefined when its bounds are reversed.
            SetLabel(std::clamp(v, 0.0f, std::max(labelGoal, 0.0f)), labelGoal);
        });
}

void PowerUpMeter::OnOnScore(std::int64_t score) {
    // Written as a negated test so that a NaN goal is ignored along with 0 and negative ones.
    if (!(goal > 0.0f))
        return;
    KillFillSequence();
    const float oldGoal = goal;
    const float oldCurrent = current;
    const float reached = oldCurrent + static_cast<float>(score);

    if (reached < oldGoal) {
        current = reached;
        const float target = Clamp01(reached / oldGoal);
        fillSequence = FillTween(target, oldGoal, oldCurrent, reached).OnComplete([this, target] {
            SetFill(target);
            SetLabel(current, goal);
            fillSequence = eng::Tween();
        });
        return;
    }

    // Reaching the goal exactly counts as filling it. With 900 of 1000 and a score of 250, reached
    // is 1150, the goal becomes 1200 and current 150. One score fills the meter once at most: from
    // 0 of 200, a score of 700 leaves 500 of 400. A goal of 9900 grows to 10000, not 10100.
    goal = std::min(oldGoal + GoalStep, GoalCap);
    current = reached - oldGoal;
    // Raised with the new goal and current already stored, so a handler that saves the meter gets
    // the values after the step.
    OnGoalAchieved.Raise();

    const float newGoal = goal;
    const float carried = current;
    const float carry = Clamp01(carried / newGoal);
    // Two legs: the bar runs full against the old goal, drops to 0, then climbs to the carried
    // share, which is 0.125 for 150 of 1200.
    fillSequence = eng::tween::Sequence()
                       .Append(FillTween(1.0f, oldGoal, oldCurrent, oldGoal))
                       .AppendCallback([this, newGoal] {
                           SetFill(0.0f);
                           SetLabel(0.0f, newGoal);
                       })
                       .Append(FillTween(carry, newGoal, 0.0f, carried))
                       .OnComplete([this, carry] {
                           SetFill(carry);
                           SetLabel(current, goal);
                           fillSequence = eng::Tween();
                       });
}

}  // namespace UI::Elements
