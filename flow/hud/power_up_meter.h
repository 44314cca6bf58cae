#pragma once
// The power-up meter of the running game: fills with the board's points and, each time it
// is full, raises OnGoalAchieved and grows its goal by 200 up to 10000, carrying the points
// beyond the goal over.

#include <cstdint>

#include "board/save_records.h"
#include "engine/base/event.h"
#include "engine/core/component.h"

namespace eng::ui {
class Image;
class Label;
}  // namespace eng::ui

namespace UI::Elements {

class PowerUpMeter : public eng::Component {
public:
    static constexpr float GoalStep = 200.0f;
    static constexpr float GoalCap = 10000.0f;

    eng::ui::Image* fillImage = nullptr;
    eng::ui::Label* amountLabel = nullptr;
    // 0 when not in a game: such a meter ignores every score.
    float goal = 0.0f;
    float current = 0.0f;

    static eng::Event<> OnGoalAchieved;

    void Initialize(float g, float c);
    void Clear();
    Save::Structs::SaveMeter GetMeterData() const;
    void OnOnScore(std::int64_t score);

protected:
    void OnDestroy() override;

private:
    void Show();
    bool subscribed_ = false;
};

}  // namespace UI::Elements
