#pragma once
// The prompt shown while the board is full and a Delete, LevelUp or Merge is still in hand:
// a text and a button that ends the game (bound by the running game).

#include <cstdint>

#include "engine/core/component.h"

namespace eng::ui {
class Button;
class CanvasGroup;
class Label;
}  // namespace eng::ui

namespace UI::Elements {

namespace Enums {
enum class EndGamePopupReason : std::int32_t { NoSpace = 0 };
}

class EndGamePopup : public eng::Component {
public:
    eng::ui::CanvasGroup* canvasGroup = nullptr;
    eng::ui::Label* descriptionLabel = nullptr;
    eng::ui::Button* endgameButton = nullptr;
    Enums::EndGamePopupReason currentReason = Enums::EndGamePopupReason::NoSpace;

    void Show(Enums::EndGamePopupReason reason);

protected:
    void OnDisable() override;
};

}  // namespace UI::Elements
