#pragma once
// Tap reaction: the item's model jolts briefly about where it stands.

#include "board/clicky/game_clicky_thing.h"
#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace eng {
class Transform;
}

namespace Grid::Clicky {

class ClickyShake : public GameClickyThing {
public:
    eng::Transform* target = nullptr;
    eng::Tween tween;
    float duration = 0.12f;
    eng::Vec3 strength{0.1f, 0.1f, 0.0f};
    int vibrato = 14;
    float randomness = 90.0f;

    void OnClicked() override;
    void Reset() override;
};

}  // namespace Grid::Clicky
