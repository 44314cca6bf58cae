#pragma once
// Tap reaction: the item's model gives a short squash-and-stretch bounce.

#include "board/clicky/game_clicky_thing.h"
#include "engine/tween/sequence.h"

namespace eng {
class Transform;
}

namespace Grid::Clicky {

class ClickyBounce : public GameClickyThing {
public:
    eng::Transform* target = nullptr;
    eng::Sequence sequence;

    void OnClicked() override;
    void Reset() override;

protected:
    void OnDestroy() override;
};

}  // namespace Grid::Clicky
