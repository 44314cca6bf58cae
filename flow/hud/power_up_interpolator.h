#pragma once
// Carries a chosen reward card to the running game: OnRewardSelected hands the card over
// once its flight to the power-up bar has ended.

#include "engine/base/event.h"
#include "engine/core/component.h"

namespace UI::Elements {

class PowerUpCard;

class PowerUpInterpolator : public eng::Component {
public:
    static eng::Event<PowerUpCard*> OnRewardSelected;

    void InterpolateReward(PowerUpCard* card);
};

}  // namespace UI::Elements
