#pragma once
// The card shown in a slot of the item queue: the item's icon and tier number, and the item
// itself, kept as an inactive child of the card until the board takes it. A card destroyed
// with its item still inside takes the item with it, so no stray copies pile up.

#include "engine/base/lifetime.h"
#include "engine/core/component.h"

namespace eng::ui {
class Image;
class Label;
}  // namespace eng::ui

namespace Grid::Tier {
class GameTierItem;
}

namespace UI::Elements {

class CardElement : public eng::Component {
public:
    eng::ui::Image* icon = nullptr;
    eng::ui::Label* label = nullptr;

    // The item this card stands for; null once handed over or gone.
    Grid::Tier::GameTierItem* TierItem() const;

    // Takes the item in: it becomes an inactive child of the card, the icon shows its picture
    // and the label its tier counted from 1.
    void SetTierItem(Grid::Tier::GameTierItem* item);

    // Hands the item to the caller: it leaves the card (as a root object, still inactive)
    // and the card forgets it. Null when the card holds none.
    Grid::Tier::GameTierItem* ReleaseTierItem();

private:
    Grid::Tier::GameTierItem* tierItem_ = nullptr;
    eng::LifeHandle tierItemAlive_;
};

}  // namespace UI::Elements
