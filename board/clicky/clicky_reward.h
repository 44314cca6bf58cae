#pragma once
// Tap reaction of a reward item: the first tap offers that many reward cards and takes the
// item off the board (its tile is free from the next frame). Pays at most once.

#include "board/clicky/game_clicky_thing.h"
#include "board/grid_enums.h"
#include "engine/base/event.h"

namespace Grid::Tier {
class GameTierItem;
}

namespace Grid::Clicky {

class ClickyReward : public GameClickyThing {
public:
    Tier::GameTierItem* tierItem = nullptr;
    int cards = 0;
    bool claimed = false;

    // The number of cards to offer.
    static eng::Event<int> OnReward;
    // The tier and kind of the claimed item.
    static eng::Event<Enums::GameTier, Enums::GameItemType> OnLoot;

    void OnClicked() override;
};

}  // namespace Grid::Clicky
