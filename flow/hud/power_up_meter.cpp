#include "flow/hud/power_up_meter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/game_grid.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace UI::Elements {

eng::Event<> PowerUpMeter::OnGoalAchieved;

void PowerUpMeter::Initialize(float g, float c) {
    goal = g;
    current = c;
    Show();
    if (!subscribed_) {
        Grid::GameGrid::OnScore.Add(this, &PowerUpMeter::OnOnScore);
        subscribed_ = true;
    }
}

void PowerUpMeter::Clear() {
    goal = 0.0f;
    current = 0.0f;
    if (subscribed_) {
        Grid::GameGrid::OnScore.Remove(this, &PowerUpMeter::OnOnScore);
        subscribed_ = false;
    }
}

void PowerUpMeter::OnDestroy() {
    Clear();
}

Save::Structs::SaveMeter PowerUpMeter::GetMeterData() const {
    Save::Structs::SaveMeter data;
    data.current = current;
    data.goal = goal;
    return data;
}

void PowerUpMeter::OnOnScore(std::int64_t score) {
    if (!(goal > 0.0f))
        return;
    float reached = current + static_cast<float>(score);
    if (reached < goal) {
        current = reached;
    } else {
        float old = goal;
        goal = std::min(old + GoalStep, GoalCap);
        current = reached - old;
        OnGoalAchieved.Raise();
    }
    Show();
}

void PowerUpMeter::Show() {
    if (fillImage)
        fillImage->SetFillAmount(goal > 0.0f ? std::clamp(current / goal, 0.0f, 1.0f) : 0.0f);
    if (amountLabel)
        amountLabel->SetText(std::to_string(static_cast<std::int32_t>(current)) + "/" +
                             std::to_string(static_cast<std::int32_t>(goal)));
}

}  // namespace UI::Elements
