#pragma once
// Carries a chosen reward card to the running game. An item card is handed over at once; a
// power-up card first sends a marker flying to its button of the power-up bar and is handed
// over (OnRewardSelected) when the marker arrives. A flight never loses its card: one that
// is still under way when another starts is finished on the spot.

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace UI::Elements {

class PowerUpCard;
class PowerUpInterpolatorElement;
class PowerUps;

class PowerUpInterpolator : public eng::Component {
public:
    static constexpr float FlightTime = 1.0f;
    static constexpr float FlightDelay = 0.2f;

    // ---- template data
    PowerUpInterpolatorElement* element = nullptr;
    // The bar whose buttons are the flights' targets and give the marker its colours.
    PowerUps* powerUps = nullptr;

    // ---- running state
    eng::Tween moveTweenerCore;

    static eng::Event<PowerUpCard*> OnRewardSelected;

    // Hands the card over, after its flight when it is a power-up card.
    void InterpolateReward(PowerUpCard* card);
    // Stops a flight without handing its card over: for a game that is being left.
    void Clear();

    bool FlightUnderway() const { return moveTweenerCore.IsActive(); }
    // Ends a flight under way now: the marker hides and its card is handed over.
    void FinishFlight();

protected:
    void OnDestroy() override;

private:
    PowerUpCard* FlyingCard() const;
    void HideMarker();

    PowerUpCard* flyingCard_ = nullptr;
    eng::LifeHandle flyingCardAlive_;
};

}  // namespace UI::Elements
