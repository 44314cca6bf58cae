#pragma once
// One cell of the board: holds at most one placed item and one quest marker, puts items on
// itself with a small spawn animation, gives its save record, and frames its own outline with
// border pieces where neighbouring cells have no tile.

#include <string_view>
#include <vector>

#include "board/border_directions.h"
#include "board/grid_enums.h"
#include "board/save_records.h"
#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/templates.h"
#include "engine/tween/sequence.h"

namespace Vornhelm::Databases {
class GameResourceDatabase;
}

namespace Grid {

class GameGrid;
class GameQuestItem;
namespace Tier {
class GameTierItem;
}

class GameGridTile : public eng::Component {
public:
    using BorderDirections = Enums::BorderDirections;

    // ---- scene data (the tile template)
    eng::Int3 key{0};
    // The top surface, switched on whenever the borders are built.
    eng::SceneObject* top = nullptr;
    // Half-side piece, convex corner piece, concave corner piece.
    eng::TemplateRef side;
    eng::TemplateRef corner;
    eng::TemplateRef cornerOuter;

    // ---- border state of the last build
    BorderDirections borders = BorderDirections::None;
    // Corners where CheckCornerOuter placed a concave piece.
    BorderDirections diagonalDirections = BorderDirections::None;
    int corners = 0;
    int cornerCount = 0;
    int sidesCount = 0;
    int diagonalCount = 0;
    // The pieces this tile made, destroyed on the next build.
    std::vector<eng::SceneObject*> list;
    eng::Sequence spawnSequence;

    Tier::GameTierItem* SpawnedItem() const { return spawnedItem_; }
    GameQuestItem* SpawnedQuest() const { return spawnedQuest_; }
    // The item is set and its object not yet removed: an item destroyed this frame still
    // counts until the end of the frame.
    bool HasItem() const { return spawnedItem_ && itemAlive_.Alive(); }
    bool HasQuest() const { return spawnedQuest_ && questAlive_.Alive(); }
    bool IsAnimating() const;

    // Puts the item on the tile at its centre; animated, it grows in from nothing and plays
    // its sound. No item is refused with an error.
    void SetItem(Tier::GameTierItem* item, bool animate);
    // Takes the item off (stopping its spawn animation where it is) and destroys it if asked.
    void ClearItem(bool destroy);
    // Shows the quest on the tile, reusing its marker if it has one; null without a database
    // or marker template.
    // Ends the tile's quest at once and destroys its marker.
    void ClearQuest();
    GameQuestItem* SpawnQuest(Enums::GameTier tier, Enums::GameItemType type,
                              const Vornhelm::Databases::GameResourceDatabase* database);
    Save::Structs::SaveTile GetTileData() const;

    // ---- border building, driven by GameGrid::GridGenerateBorders
    // Rebuilds from the missing neighbours b; true when a corner has both sides open while
    // its diagonal holds a tile (two tiles touching only at a corner).
    bool ConstructTile(BorderDirections b);
    void CheckCornersInner();
    void CheckCornerOuter();
    void CheckCornerOuterAdjustment(const GameGrid& grid);
    void CheckSides(const GameGrid& grid);
    // A piece at the tile's centre turned rotationY degrees about the vertical, then moved to
    // (xOffset, 0, yOffset) in the tile's plane. No template, no piece.
    void CreateBorder(const eng::TemplateRef& prefab, float rotationY, float xOffset, float yOffset,
                      std::string_view borderName);

private:
    Tier::GameTierItem* spawnedItem_ = nullptr;
    eng::LifeHandle itemAlive_;
    GameQuestItem* spawnedQuest_ = nullptr;
    eng::LifeHandle questAlive_;
};

}  // namespace Grid
