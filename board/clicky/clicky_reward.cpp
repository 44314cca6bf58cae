#include "board/clicky/clicky_reward.h"

#include "board/game_tier_item.h"
#include "engine/core/scene.h"

namespace Grid::Clicky {

eng::Event<int> ClickyReward::OnReward;
eng::Event<Enums::GameTier, Enums::GameItemType> ClickyReward::OnLoot;

void ClickyReward::OnClicked() {
    if (claimed)
        return;
    claimed = true;
    OnReward.Raise(cards);
    bool itemAlive = tierItem && tierItem->Handle().Alive();
    if (itemAlive)
        OnLoot.Raise(tierItem->tier, tierItem->type);
    // Effects travelling with the item (a slide) go back to their pool first.
    Tier::GameTierItem* item =
        itemAlive ? tierItem : gameObject().GetComponent<Tier::GameTierItem>();
    if (item)
        item->ReleaseAttachedEffects();
    eng::Destroy(&gameObject());
}

}  // namespace Grid::Clicky
