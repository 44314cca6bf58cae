#pragma once
// The running game's score: set at a game's start and raised by every scoring pass of the
// board; the end of a game and the save read totalScore.

#include <cstdint>

#include "engine/core/component.h"

namespace eng::ui {
class Label;
}

namespace UI::Elements {

class ScoreElement : public eng::Component {
public:
    eng::ui::Label* scoreLabel = nullptr;
    std::int64_t totalScore = 0;
    std::int64_t displayedScore = 0;

    void Initialize(std::int64_t score);
    void Clear();
    std::int64_t GetScore() const { return totalScore; }
    void SetScoreLabel(std::int64_t value);
    void GameGridOnOnScore(std::int64_t score);

protected:
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace UI::Elements
