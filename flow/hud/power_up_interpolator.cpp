/*
 * Moves a marker from the chosen card to its bar button and raises OnRewardSelected on arrival.
 * The tween, the card pointer and its life handle together describe one flight, and they are
 * cleared before the event goes out, so a handler may start the next flight. Arrival and
 * FinishFlight hand the card over; Clear and destruction drop it.
 */
#include "flow/hud/power_up_interpolator.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/factories.h"
#include "engine/ui/rect_transform.h"
#include "flow/hud/power_up_card.h"
#include "flow/hud/power_up_element.h"
#include "flow/hud/power_up_interpolator_element.h"
#include "flow/hud/power_ups.h"

namespace UI::Elements {

eng::Event<PowerUpCard*> PowerUpInterpolator::OnRewardSelected;

namespace {

// Puts an interface object's pivot on a world point. Its rect places it anew at every
// layout, so the rect's anchored position has to carry the move, not its transform.
void PlaceAt(eng::Transform& t, const eng::Vec3& world) {
    eng::ui::RectTransform* rect = eng::ui::RectOf(t.gameObject());
    eng::ui::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!rect || !parent) {
        t.SetPosition(world);
        return;
    }
    eng::Vec3 local = parent->transform().InverseTransformPoint(world);
    eng::Rect pr = parent->GetRect();
    // The anchors are fractions of the parent's rect, and the anchored position counts from the
    // pivot's share of the span between them. With a parent rect from (-200, -100) of size (400,
    // 200) and both anchors at (0, 0), the reference is (-200, -100), so the local point (50, 0)
    // becomes (250, 100).
    eng::Vec2 aMin = pr.Min() + pr.Size() * rect->AnchorMin();
    eng::Vec2 aMax = pr.Min() + pr.Size() * rect->AnchorMax();
    rect->SetAnchoredPosition(eng::Vec2(local) - (aMin + (aMax - aMin) * rect->Pivot()));
}

}  // namespace

// Gives null once the card has been destroyed in mid-flight; the bare pointer alone would not show
// that.
PowerUpCard* PowerUpInterpolator::FlyingCard() const {
    return flyingCardAlive_ ? flyingCard_ : nullptr;
}

void PowerUpInterpolator::HideMarker() {
    if (element)
        element->gameObject().SetActive(false);
}

void PowerUpInterpolator::InterpolateReward(PowerUpCard* card) {
    if (!card)
        return;
    // An item card returns before FinishFlight, so it leaves a running flight alone and can be
    // handed over ahead of it.
    if (card->PowerUpType == Enums::PowerUpType::Item) {
        OnRewardSelected.Raise(card);
        return;
    }
    PowerUpElement* target = powerUps ? powerUps->ElementFor(card->PowerUp) : nullptr;
    // The earlier reward was confirmed too: it arrives now rather than not at all.
    FinishFlight();
    // Without a button to fly to or a marker to fly, the reward is still handed over, only without
    // the animation.
    if (!target || !element) {
        OnRewardSelected.Raise(card);
        return;
    }

    eng::Transform& marker = element->transform();
    PlaceAt(marker, card->transform().Position());
    element->SetColors(target->bgColor, target->iconColor);
    element->gameObject().SetActive(true);
    flyingCard_ = card;
    flyingCardAlive_ = card->Handle();
    eng::Transform* moving = &marker;
    // The target point is read once, here, so the marker does not follow a button that moves
    // later. With the delay, the card arrives 1.2 seconds after this call.
    moveTweenerCore = eng::tween::To<eng::Vec3>([moving] { return moving->Position(); },
                                                [moving](eng::Vec3 p) { PlaceAt(*moving, p); },
                                                target->transform().Position(), FlightTime)
                          .SetEase(eng::Ease::InBack)
                          .SetTarget(moving, moving->Handle())
                          .SetDelay(FlightDelay)
                          .OnComplete([this] {
                              PowerUpCard* arrived = FlyingCard();
                              flyingCard_ = nullptr;
                              moveTweenerCore = eng::Tween();
                              HideMarker();
                              if (arrived)
                                  OnRewardSelected.Raise(arrived);
                          });
}

void PowerUpInterpolator::FinishFlight() {
    if (!moveTweenerCore.IsActive())
        return;
    // Read before the fields are cleared. Killing the tween skips its completion callback, so the
    // card is raised here, once.
    PowerUpCard* card = FlyingCard();
    moveTweenerCore.Kill();
    moveTweenerCore = eng::Tween();
    flyingCard_ = nullptr;
    HideMarker();
    if (card)
        OnRewardSelected.Raise(card);
}

void PowerUpInterpolator::Clear() {
    moveTweenerCore.Kill();
    moveTweenerCore = eng::Tween();
    flyingCard_ = nullptr;
    HideMarker();
}

void PowerUpInterpolator::OnDestroy() {
    moveTweenerCore.Kill();
}

}  // namespace UI::Elements
