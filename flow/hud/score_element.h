#pragma once
// The running game's score: set at a game's start and counted up on its label after every
// scoring pass of the board, quicker for small gains than for big ones. The end of a game
// and the save read totalScore.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace eng::ui {
class Label;
}

namespace UI::Elements {

class ScoreElement : public eng::Component {
public:
    static constexpr float MinCountDuration = 0.2f;
    static constexpr float MaxCountDuration = 0.8f;

    // ---- template data
    eng::ui::Label* scoreLabel = nullptr;
    // Base duration of a count-up; each tenfold of the gain adds a tenth of a second.
    float countDuration = 0.35f;
    eng::Ease ease = eng::Ease::OutCubic;

    // ---- running state
    std::int64_t totalScore = 0;
    // The value on the label.
    std::int64_t displayedScore = 0;
    eng::Tween scoreTween;

    void Initialize(std::int64_t score);
    void Clear();
    std::int64_t GetScore() const { return totalScore; }
    // Plain decimal, a minus sign for negatives, no separators.
    void SetScoreLabel(std::int64_t value);
    // One scoring pass of the board.
    void GameGridOnOnScore(std::int64_t score);

    // Seconds a count-up over that difference takes.
    float CountDuration(std::int64_t difference) const;

protected:
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace UI::Elements
