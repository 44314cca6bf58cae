#pragma once
// The running game's view: every element of the in-game interface (queue, power-up bar,
// meter, reward panel, score, tutorial, end-of-game prompt) and the back and turn buttons.
// Its template is "Views/GameRunningView"; it sits on the screen-space canvas, where the
// dragged card moves.

#include <string_view>

#include "framework/state/game_base_view.h"

namespace Vornhelm::UI {
class GameButton;
}
namespace Tutorial {
class GameTutorial;
}
namespace UI::Elements {
class EndGamePopup;
class ItemsQueue;
class PowerUpMeter;
class PowerUps;
class PowerUpSelection;
class ScoreElement;
}  // namespace UI::Elements

namespace UI::Screens {

class GameRunningView : public Vornhelm::UI::GameBaseView {
public:
    static constexpr std::string_view ViewName() { return "GameRunningView"; }

    Vornhelm::UI::GameButton* backButton = nullptr;
    Vornhelm::UI::GameButton* leftRotateButton = nullptr;
    Vornhelm::UI::GameButton* rightRotateButton = nullptr;
    Elements::PowerUps* powerUps = nullptr;
    Elements::PowerUpMeter* powerUpMeter = nullptr;
    Elements::PowerUpSelection* powerUpSelection = nullptr;
    Elements::ScoreElement* scoreElement = nullptr;
    Elements::ItemsQueue* itemsQueue = nullptr;
    Tutorial::GameTutorial* tutorial = nullptr;
    Elements::EndGamePopup* endGamePrompt = nullptr;

    void OnViewShow(float delay = 0.0f) override;
    void OnViewHide() override;
    // Only the back button follows: a hidden view must not lead anywhere.
    void ButtonInteractable(bool interactable) override;
};

}  // namespace UI::Screens
