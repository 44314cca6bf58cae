#pragma once
// One button of the power-up bar: its power-up, the charges left on a badge, and its look
// (full colour with charges, greyed and half see-through without). Tapping raises it and
// arms the board through the bar; tapping it again lowers it and disarms the board; an
// empty button shakes instead.

#include <cstdint>

#include "board/grid_enums.h"
#include "board/save_records.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace eng::ui {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace eng::ui

namespace Grid {
class GameGrid;
}

namespace Vornhelm::UI {
class GameButton;
}

namespace UI::Elements {

class PowerUpElement : public eng::Component {
public:
    using PowerUp = Grid::Enums::PowerUp;

    // How far a raised button stands above its rest position.
    static constexpr float RaiseHeight = 32.0f;
    static constexpr float SlideTime = 0.2f;
    static constexpr float ShakeTime = 0.4f;
    static constexpr float ShakeStrength = 20.0f;
    static constexpr int ShakeVibrato = 8;
    static constexpr float ShakeRandomness = 80.0f;
    static constexpr float EmptyAlpha = 0.5f;
    static constexpr eng::Color EmptyBackground = eng::Color::Bytes(169, 169, 169);
    static constexpr eng::Color EmptyIcon = eng::Color::Bytes(211, 211, 211);

    // ---- template data
    // Shows the count; its parent object is the badge, shown only while charges are left.
    eng::ui::Label* amountText = nullptr;
    eng::ui::Image* backgroundImage = nullptr;
    eng::ui::Image* iconImage = nullptr;
    eng::ui::CanvasGroup* canvasGroup = nullptr;
    // The looks while charges are left.
    eng::Color iconColor = eng::Color::White();
    eng::Color bgColor = eng::Color::White();
    // The board to disarm; the application's when unset.
    Grid::GameGrid* grid = nullptr;

    // ---- running state
    std::int32_t amount = 0;
    PowerUp type = PowerUp::None;
    // Raised (armed).
    bool selected = false;
    // Found on the same object at every set-up.
    Vornhelm::UI::GameButton* button = nullptr;
    // The rest position, taken at the first set-up.
    eng::Vec2 startPosition{0.0f};
    eng::ui::RectTransform* rectTransform = nullptr;
    eng::Tween slideTween;
    eng::Tween shakeTween;

    // A button was tapped while not raised.
    static eng::Event<PowerUpElement*> OnSelectedPowerUp;
    // A raised button was tapped again, or a charge was used.
    static eng::Event<PowerUpElement*> OnDeselectedPowerUp;

    bool CanUsePowerUp() const { return amount > 0; }
    std::int32_t PowerUpAmount() const { return amount; }

    // Sets the count and kind and redraws; a raised button stays raised.
    void Initialize(std::int32_t newAmount, PowerUp newType);
    // The button's click.
    void OnSelectPowerUp();
    // Takes one charge off and lowers the button; nothing when none is left.
    void UsePowerUp();
    // Lowered, not raised.
    void Reset();
    Save::Structs::SavePowerUp GetPowerUpData() const;

protected:
    void OnDestroy() override;

private:
    void ApplyLook();
    void SlideTo(eng::Vec2 target);
    void Shake();

    bool initialized_ = false;
};

}  // namespace UI::Elements
