#include "flow/hud/power_up_interpolator.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/transform_tweens.h"
#include "flow/hud/power_up_card.h"
#include "flow/hud/power_up_element.h"
#include "flow/hud/power_up_interpolator_element.h"
#include "flow/hud/power_ups.h"

namespace UI::Elements {

eng::Event<PowerUpCard*> PowerUpInterpolator::OnRewardSelected;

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
    if (card->PowerUpType == Enums::PowerUpType::Item) {
        OnRewardSelected.Raise(card);
        return;
    }
    PowerUpElement* target = powerUps ? powerUps->ElementFor(card->PowerUp) : nullptr;
    // The earlier reward was confirmed too: it arrives now rather than not at all.
    FinishFlight();
    if (!target || !element) {
        OnRewardSelected.Raise(card);
        return;
    }

    eng::Transform& marker = element->transform();
    marker.SetPosition(card->transform().Position());
    element->SetColors(target->bgColor, target->iconColor);
    element->gameObject().SetActive(true);
    flyingCard_ = card;
    flyingCardAlive_ = card->Handle();
    moveTweenerCore = eng::tween::Move(marker, target->transform().Position(), FlightTime)
                          .SetEase(eng::Ease::InBack)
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
