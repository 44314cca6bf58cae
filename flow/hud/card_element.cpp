#include "flow/hud/card_element.h"

#include <string>

#include "board/game_tier_item.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace UI::Elements {

Grid::Tier::GameTierItem* CardElement::TierItem() const {
    return tierItemAlive_.Alive() ? tierItem_ : nullptr;
}

void CardElement::SetTierItem(Grid::Tier::GameTierItem* item) {
    tierItem_ = item;
    tierItemAlive_ = item ? item->Handle() : eng::LifeHandle{};
    if (!item)
        return;
    // Owned by the card in the scene tree: whoever destroys the card without handing the
    // item over destroys the item as well.
    item->gameObject().SetActive(false);
    item->gameObject().SetParent(&gameObject(), false);
    if (icon)
        icon->SetSprite(item->iconSprite);
    if (label)
        label->SetText(std::to_string(static_cast<int>(item->tier) + 1));
}

Grid::Tier::GameTierItem* CardElement::ReleaseTierItem() {
    Grid::Tier::GameTierItem* item = TierItem();
    tierItem_ = nullptr;
    tierItemAlive_ = eng::LifeHandle{};
    if (item)
        item->gameObject().SetParent(nullptr, false);
    return item;
}

}  // namespace UI::Elements
