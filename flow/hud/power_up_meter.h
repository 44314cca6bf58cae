#pragma once
// The power-up meter of the running game: fills with the board's points and, each time a
// score step fills it, raises OnGoalAchieved and grows its goal by 200 up to 10000, carrying
// the points beyond the goal over. The bar and its "current/goal" label follow animated.

#include <cstdint>

#include "board/save_records.h"
#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace eng::ui {
class Image;
class Label;
}  // namespace eng::ui

namespace UI::Elements {

class PowerUpMeter : public eng::Component {
public:
    static constexpr float GoalStep = 200.0f;
    static constexpr float GoalCap = 10000.0f;

    // ---- template data
    // A filled image: its fill amount (0..1) is the bar.
    eng::ui::Image* fillImage = nullptr;
    eng::ui::Label* amountLabel = nullptr;
    float fillTweenDuration = 0.3f;
    eng::Ease fillEase = eng::Ease::OutQuad;

    // ---- running state
    // 0 when not in a game: such a meter ignores every score.
    float goal = 0.0f;
    // May pass the goal after one large step.
    float current = 0.0f;
    // The running fill animation, or none.
    eng::Tween fillSequence;

    static eng::Event<> OnGoalAchieved;

    void Initialize(float g, float c);
    // Inactive again: goal and current 0, a running fill finished, no longer following.
    void Clear();
    Save::Structs::SaveMeter GetMeterData() const;
    // One scoring pass of the board.
    void OnOnScore(std::int64_t score);
    // Finishes a running fill animation at once (its end state shown) and forgets it.
    void KillFillSequence();

    // "{0}/{1}" with both values cut toward zero.
    static std::string LabelText(float value, float of);

protected:
    void OnDestroy() override;

private:
    float Fill() const;
    void SetFill(float f);
    void SetLabel(float value, float of);
    // The bar from `from` to `to`, the label following the bar from labelStart to labelEnd
    // over labelGoal.
    eng::Tween FillTween(float to, float labelGoal, float labelStart, float labelEnd);

    bool subscribed_ = false;
};

}  // namespace UI::Elements
