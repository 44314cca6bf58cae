#include "flow/hud/score_element.h"

#include <string>

#include "board/game_grid.h"
#include "engine/ui/label.h"

namespace UI::Elements {

void ScoreElement::Initialize(std::int64_t score) {
    totalScore = displayedScore = score;
    SetScoreLabel(score);
    if (!subscribed_) {
        Grid::GameGrid::OnScore.Add(this, &ScoreElement::GameGridOnOnScore);
        subscribed_ = true;
    }
}

void ScoreElement::Clear() {
    totalScore = displayedScore = 0;
    SetScoreLabel(0);
    if (subscribed_) {
        Grid::GameGrid::OnScore.Remove(this, &ScoreElement::GameGridOnOnScore);
        subscribed_ = false;
    }
}

void ScoreElement::OnDestroy() {
    if (subscribed_)
        Grid::GameGrid::OnScore.Remove(this, &ScoreElement::GameGridOnOnScore);
    subscribed_ = false;
}

void ScoreElement::SetScoreLabel(std::int64_t value) {
    if (scoreLabel)
        scoreLabel->SetText(std::to_string(value));
}

void ScoreElement::GameGridOnOnScore(std::int64_t score) {
    totalScore += score;
    displayedScore = totalScore;
    SetScoreLabel(totalScore);
}

}  // namespace UI::Elements
