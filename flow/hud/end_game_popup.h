#pragma once
// The prompt shown while the board is full and a Delete, LevelUp or Merge is still in hand:
// a text that says the game could end here and a button that ends it (bound by the running
// game). It fades in on every Show and is see-through again once switched off.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace eng::ui {
class CanvasGroup;
class Label;
}  // namespace eng::ui

namespace Vornhelm::UI {
class GameButton;
}

namespace UI::Elements {

namespace Enums {
enum class EndGamePopupReason : std::int32_t { NoSpace = 0 };
}

class EndGamePopup : public eng::Component {
public:
    static constexpr float FadeTime = 0.5f;

    // ---- template data
    eng::ui::CanvasGroup* canvasGroup = nullptr;
    eng::ui::Label* descriptionLabel = nullptr;
    Vornhelm::UI::GameButton* endgameButton = nullptr;

    // ---- running state
    Enums::EndGamePopupReason currentReason = Enums::EndGamePopupReason::NoSpace;
    eng::Tween fadeTween;

    // Fills the text and fades the prompt in from transparent; the caller activates it first.
    void Show(Enums::EndGamePopupReason reason);

protected:
    void OnDisable() override;
};

}  // namespace UI::Elements
