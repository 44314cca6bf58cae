/*
 * Runs one button as a toggle: a tap raises it, or shakes it when no charge is left, and a second
 * tap or a spent charge lowers it. Both directions are announced through static events that carry
 * the button itself. Initialize has to come first, because it finds the rect and the rest position
 * that slides and shakes are measured from. Both movements write the same anchored position, so a
 * shake stops a running slide before it begins.
 */
#include "flow/hud/power_up_element.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/factories.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "flow/hud/hud_context.h"
#include "framework/ui/game_button.h"

namespace UI::Elements {

eng::Event<PowerUpElement*> PowerUpElement::OnSelectedPowerUp;
eng::Event<PowerUpElement*> PowerUpElement::OnDeselectedPowerUp;

void PowerUpElement::Initialize(std::int32_t newAmount, PowerUp newType) {
    transform().SetLocalScale(eng::Vec3(1.0f));
    amount = newAmount;
    type = newType;
    // Measured only once: a later set-up may find the button raised, and taking a height of 42 for
    // a rest height of 10 would shift the slides that follow by RaiseHeight.
    if (!initialized_) {
        rectTransform = eng::ui::RectOf(gameObject());
        if (rectTransform)
            startPosition = rectTransform->AnchoredPosition();
        initialized_ = true;
    }
    button = gameObject().GetComponent<Vornhelm::UI::GameButton>();
    if (button) {
        // Without this a second set-up would leave two handlers, and one tap would raise the
        // button and lower it again.
        button->onClick.RemoveAll();
        button->onClick.Add([this] { OnSelectPowerUp(); });
    }
    ApplyLook();
}

void PowerUpElement::ApplyLook() {
    if (amountText) {
        amountText->SetText(eng::ToText(amount));
        if (eng::SceneObject* badge = amountText->gameObject().Parent())
            badge->SetActive(amount > 0);
    }
    bool charged = amount > 0;
    if (canvasGroup)
        canvasGroup->alpha = charged ? 1.0f : EmptyAlpha;
    if (backgroundImage)
        backgroundImage->SetColor(charged ? bgColor : EmptyBackground);
    if (iconImage)
        iconImage->SetColor(charged ? iconColor : EmptyIcon);
}

void PowerUpElement::SlideTo(eng::Vec2 target) {
    if (!rectTransform)
        return;
    // Stopped before the comparison, so a slide that is just crossing the target cannot carry the
    // button past it.
    slideTween.Kill();
    // Already there with nothing moving it: a slide would only pin the button in place and
    // flatten a shake that has just begun.
    if (rectTransform->AnchoredPosition() == target)
        return;
    slideTween = eng::tween::AnchorPos(*rectTransform, target, SlideTime);
}

void PowerUpElement::Shake() {
    if (!rectTransform)
        return;
    shakeTween.Complete();
    // Always about the rest position: a button still sliding down (its last charge just
    // used) would otherwise shake about a point part-way up and stay there.
    slideTween.Kill();
    eng::ui::RectTransform* rect = rectTransform;
    rect->SetAnchoredPosition(startPosition);
    const eng::Vec2 rest = startPosition;
    shakeTween = eng::tween::Shake<eng::Vec2>([rest] { return rest; },
                                              [rect](eng::Vec2 p) { rect->SetAnchoredPosition(p); },
                                              eng::Vec2(ShakeStrength, 0.0f), ShakeTime,
                                              ShakeVibrato, ShakeRandomness, false, true)
                     .SetTarget(rect, rect->Handle());
}

void PowerUpElement::OnSelectPowerUp() {
    eng::log::Info("Selected PowerUp");
    if (!selected) {
        if (amount <= 0) {
            Shake();
        } else {
            SlideTo(startPosition + eng::Vec2(0.0f, RaiseHeight));
        }
        // Set before the event, so a handler that calls Reset() has the last word. An empty button
        // gets here too; handlers can tell it by CanUsePowerUp().
        selected = true;
        OnSelectedPowerUp.Raise(this);
        eng::log::Info("OnSelectedPowerUp");
        return;
    }
    Hud::ClearInterfaceSelection();
    SlideTo(startPosition);
    selected = false;
    Hud::ArmBoard(Hud::Board(grid), PowerUp::None);
    OnDeselectedPowerUp.Raise(this);
}

// The count drops before the event, so handlers read what is left: going from 1 to 0 has already
// hidden the badge and greyed the button. Unlike a second tap, this leaves the board's armed
// power-up and the interface selection to others.
void PowerUpElement::UsePowerUp() {
    if (amount <= 0)
        return;
    eng::log::Info("Use PowerUp was {0}", amount);
    --amount;
    ApplyLook();
    SlideTo(startPosition);
    selected = false;
    OnDeselectedPowerUp.Raise(this);
}

// Raises no event, so it can be called from a handler of either event without setting off another
// round.
void PowerUpElement::Reset() {
    selected = false;
    SlideTo(startPosition);
}

Save::Structs::SavePowerUp PowerUpElement::GetPowerUpData() const {
    Save::Structs::SavePowerUp data;
    data.type = type;
    data.amount = amount;
    return data;
}

void PowerUpElement::OnDestroy() {
    slideTween.Kill();
    shakeTween.Kill();
}

}  // namespace UI::Elements
