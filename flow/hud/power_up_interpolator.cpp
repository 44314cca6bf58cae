#include "flow/hud/power_up_interpolator.h"

namespace UI::Elements {

eng::Event<PowerUpCard*> PowerUpInterpolator::OnRewardSelected;

void PowerUpInterpolator::InterpolateReward(PowerUpCard* card) {
    if (card)
        OnRewardSelected.Raise(card);
}

}  // namespace UI::Elements
