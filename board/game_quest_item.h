#pragma once
// The marker above a quest tile: the tier and kind of item the quest wants, with that item's
// icon. It bobs while its quest is open; the template holds the bob paused until then.

#include "board/grid_enums.h"
#include "board/save_records.h"
#include "engine/core/component.h"

namespace eng {
class SpriteRenderer;
}
class PositionWobble;
namespace Vornhelm::Databases {
class GameResourceDatabase;
}

namespace Grid {

class GameQuestItem : public eng::Component {
public:
    Enums::GameTier questTier = Enums::GameTier::Tier0;
    Enums::GameItemType questType = Enums::GameItemType::Village;
    eng::SpriteRenderer* icon = nullptr;
    // The bob of the marker's picture (on a child, so the marker itself stays where its tile
    // puts it).
    PositionWobble* wobble = nullptr;
    // Where the wanted item's icon is looked up; the application's database when unset.
    const Vornhelm::Databases::GameResourceDatabase* database = nullptr;

    void InitializeQuest(Enums::GameTier tier, Enums::GameItemType type);
    // Position left at zero for the caller to fill with the tile's cell.
    Save::Structs::SaveQuest GetQuestData() const;
};

}  // namespace Grid
