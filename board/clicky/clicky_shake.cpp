#include "board/clicky/clicky_shake.h"

#include "engine/core/transform.h"
#include "engine/core/transform_tweens.h"

namespace Grid::Clicky {

void ClickyShake::OnClicked() {
    Reset();
    if (!target)
        return;
    // Runs on real time: a tap reaction should not slow down with the game.
    tween = eng::tween::ShakePosition(*target, strength, duration, vibrato, randomness,
                                      /*snapping=*/false, /*fadeOut=*/true)
                .SetUpdate(true);
}

void ClickyShake::Reset() {
    if (tween.IsActive())
        tween.Kill();
    if (target)
        target->SetLocalPosition(eng::Vec3(0.0f));
}

}  // namespace Grid::Clicky
