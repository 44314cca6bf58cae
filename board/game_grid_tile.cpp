/*
 * Keeps what stands on one board cell and builds the outline around it. Items and quest markers
 * are held as a pointer with a life handle, so one destroyed elsewhere simply counts as absent.
 * The outline is built in passes: ConstructTile clears the old pieces and sets the corners from
 * the tile's own missing neighbours, then CheckCornerOuterAdjustment and CheckSides read the
 * corner state of other tiles. Those two therefore need ConstructTile to have run on the
 * surrounding tiles first.
 */
#include "board/game_grid_tile.h"

#include "board/cell_math.h"
#include "board/game_grid.h"
#include "board/game_quest_item.h"
#include "board/game_tier_item.h"
#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/transform_tweens.h"
#include "engine/tween/factories.h"
#include "framework/application/base_application.h"
#include "framework/databases/game_resource_database.h"

namespace Grid {

using Enums::BorderDirections;

bool GameGridTile::IsAnimating() const {
    return spawnSequence.IsPlaying();
}

void GameGridTile::SetItem(Tier::GameTierItem* item, bool animate) {
    if (!item) {
        BaseApplication::LogError("Item can't be null in tile");
        return;
    }
    // An item already on the tile is not destroyed here, only replaced, so callers clear the tile
    // first.
    spawnedItem_ = item;
    itemAlive_ = item->gameObject().Handle();
    eng::SceneObject& object = item->gameObject();
    object.SetActive(true);
    object.SetParent(&gameObject(), true);
    eng::Transform& t = object.transform();
    // Set after the parent, so that zero means the centre of this tile and not a place relative to
    // the former parent.
    t.SetLocalPositionAndRotation(eng::Vec3(0.0f), eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(eng::Vec3(animate ? 0.0f : 1.0f));
    if (!animate)
        return;
    spawnSequence = eng::tween::Sequence();
    // The item shoots up past its size, squashes to 0.8 of its height and settles at 1, in 0.1 +
    // 0.15 + 0.15 = 0.4 seconds. IsAnimating is true while this plays, and taps on the item are
    // ignored until then.
    spawnSequence
        .Append(
            eng::tween::Scale(t, eng::Vec3(1.25f, 1.5f, 1.25f), 0.1f).SetEase(eng::Ease::InOutQuad))
        .Append(
            eng::tween::Scale(t, eng::Vec3(1.0f, 0.8f, 1.0f), 0.15f).SetEase(eng::Ease::InOutQuad))
        .Append(eng::tween::Scale(t, eng::Vec3(1.0f), 0.15f).SetEase(eng::Ease::InOutQuad));
    item->PlaceSound();
}

void GameGridTile::ClearItem(bool destroy) {
    // Killed before anything else, so the animation no longer drives an item that is about to be
    // destroyed or handed to another tile.
    if (spawnSequence.IsActive())
        spawnSequence.Kill();
    if (HasItem() && destroy) {
        // Attached effects are released while the item still exists, before its object is
        // destroyed.
        spawnedItem_->ReleaseAttachedEffects();
        eng::Destroy(&spawnedItem_->gameObject());
    }
    // Cleared in both cases. With destroy false the tile forgets the item, so the caller must
    // already hold the pointer.
    spawnedItem_ = nullptr;
    itemAlive_ = {};
}

void GameGridTile::ClearQuest() {
    if (HasQuest())
        eng::Destroy(&spawnedQuest_->gameObject());
    // Cleared at once, so HasQuest is false right away and does not wait for the marker's object
    // to be removed.
    spawnedQuest_ = nullptr;
    questAlive_ = {};
}

GameQuestItem* GameGridTile::SpawnQuest(Enums::GameTier tier, Enums::GameItemType type,
                                        const Vornhelm::Databases::GameResourceDatabase* database) {
    // A marker that is still alive is reused and only given its new tier and type below. A dead
    // one is forgotten first, so a failed start leaves the tile without a quest.
    if (!HasQuest()) {
        spawnedQuest_ = nullptr;
        questAlive_ = {};
        if (!database) {
            BaseApplication::LogError("SpawnQuest: no resource database");
            return nullptr;
        }
        GameQuestItem* marker = database->questItemPrefab.Instantiate(&gameObject());
        if (!marker)
            return nullptr;
        spawnedQuest_ = marker;
        questAlive_ = marker->gameObject().Handle();
    }
    spawnedQuest_->database = database;
    eng::Transform& t = spawnedQuest_->transform();
    t.SetLocalPositionAndRotation(eng::Vec3(0.0f, 3.5f, 0.0f), eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    spawnedQuest_->InitializeQuest(tier, type);
    return spawnedQuest_;
}

Save::Structs::SaveTile GameGridTile::GetTileData() const {
    return {Save::Structs::CustomInt3(key)};
}

// ---- borders

bool GameGridTile::ConstructTile(BorderDirections b) {
    // The counters are reset along with the pieces because the later passes add to them; old
    // values would make neighbours skip pieces they should place.
    for (eng::SceneObject* piece : list)
        eng::Destroy(piece);
    list.clear();
    cornerCount = 0;
    sidesCount = 0;
    corners = 0;
    diagonalCount = 0;
    diagonalDirections = BorderDirections::None;
    borders = b;
    if (top)
        top->SetActive(true);
    CheckCornersInner();
    CheckCornerOuter();
    // With north and east open, cornerCount is 1. If the north-east cell is missing too, corners
    // is also 1 and the result is false; if it holds a tile, corners stays 0 and the result is
    // true.
    return corners != cornerCount;
}

namespace {

struct CornerPiece {
    BorderDirections sideA;
    BorderDirections sideB;
    BorderDirections diagonal;
    float rotation;
    float x;
    float z;
    const char* name;
};

}  // namespace

void GameGridTile::CheckCornersInner() {
    static constexpr CornerPiece kConvex[] = {
        {BorderDirections::North, BorderDirections::East, BorderDirections::NorthEast, 270, 5, 5,
         "NorthEast"},
        {BorderDirections::North, BorderDirections::West, BorderDirections::NorthWest, 180, -5, 5,
         "WestNorth"},
        {BorderDirections::East, BorderDirections::South, BorderDirections::SouthEast, 0, 5, -5,
         "EastSouth"},
        {BorderDirections::South, BorderDirections::West, BorderDirections::SouthWest, 90, -5, -5,
         "SouthWest"},
    };
    // A set bit in borders means that neighbour is missing. Every corner with both sides open is
    // counted, but the convex piece is only placed when the diagonal is missing as well; the
    // difference is what CheckCornerOuterAdjustment works on.
    for (const CornerPiece& c : kConvex) {
        if (!Has(borders, c.sideA) || !Has(borders, c.sideB))
            continue;
        ++cornerCount;
        if (Has(borders, c.diagonal)) {
            ++corners;
            CreateBorder(corner, c.rotation, c.x, c.z, c.name);
        }
    }
}

void GameGridTile::CheckCornerOuter() {
    static constexpr CornerPiece kConcave[] = {
        {BorderDirections::North, BorderDirections::East, BorderDirections::NorthEast, 270, 5, 5,
         ""},
        {BorderDirections::East, BorderDirections::South, BorderDirections::SouthEast, 0, 5, -5,
         ""},
        {BorderDirections::South, BorderDirections::West, BorderDirections::SouthWest, 90, -5, -5,
         ""},
        {BorderDirections::North, BorderDirections::West, BorderDirections::NorthWest, 180, -5, 5,
         ""},
    };
    diagonalDirections = BorderDirections::None;
    // The opposite case: both side neighbours exist and only the diagonal is missing, so the
    // outline bends inwards. The corner is also noted in diagonalDirections, which CheckSides of
    // the neighbours reads.
    for (const CornerPiece& c : kConcave) {
        if (Has(borders, c.sideA) || Has(borders, c.sideB) || !Has(borders, c.diagonal))
            continue;
        ++diagonalCount;
        CreateBorder(cornerOuter, c.rotation, c.x, c.z, "");
        diagonalDirections |= c.diagonal;
    }
}

void GameGridTile::CheckCornerOuterAdjustment(const GameGrid& grid) {
    // The difference is the number of corners where both sides are open but the diagonal holds a
    // tile. Without one there is nothing to join.
    if (cornerCount - corners < 1)
        return;
    struct Pair {
        BorderDirections sideA;
        BorderDirections sideB;
        BorderDirections diagonal;
        int dx;
        int dy;
        float rotationA;
        float rotationB;
        float x;
        float z;
    };
    static constexpr Pair kPairs[] = {
        {BorderDirections::North, BorderDirections::East, BorderDirections::NorthEast, 1, 1, 0, 180,
         5, 5},
        {BorderDirections::North, BorderDirections::West, BorderDirections::NorthWest, -1, 1, 270,
         90, -5, 5},
        {BorderDirections::East, BorderDirections::South, BorderDirections::SouthEast, 1, -1, 270,
         90, 5, -5},
        {BorderDirections::South, BorderDirections::West, BorderDirections::SouthWest, -1, -1, 0,
         180, -5, -5},
    };
    for (const Pair& p : kPairs) {
        if (!Has(borders, p.sideA) || !Has(borders, p.sideB) || Has(borders, p.diagonal))
            continue;
        // Of two tiles touching at a corner, only one places the pair of pieces. Take lone tiles
        // at (0, 0) and (1, 1): the first places two pieces at its north-east corner and its
        // diagonalCount goes from 0 to 2, so the second finds 2 there and skips. A concave piece
        // already counted on the diagonal tile has the same effect.
        const GameGridTile* diagonal = grid.GetTileFromPosition(OffsetCell(key, p.dx, p.dy));
        if (!diagonal || diagonal->diagonalCount != 0)
            continue;
        diagonalCount += 2;
        CreateBorder(cornerOuter, p.rotationA, p.x, p.z, "");
        CreateBorder(cornerOuter, p.rotationB, p.x, p.z, "");
    }
}

void GameGridTile::CheckSides(const GameGrid& grid) {
    struct Half {
        BorderDirections side;
        int dx;
        int dy;
        BorderDirections blockingMark;
        float rotation;
        float x;
        float z;
    };
    // Each side is built from two halves, each tied to the neighbour that lies along the edge on
    // its end. dx and dy lead to that neighbour.
    static constexpr Half kHalves[] = {
        {BorderDirections::South, 1, 0, BorderDirections::SouthWest, 0, 0, -5},
        {BorderDirections::South, -1, 0, BorderDirections::SouthEast, 0, -5, -5},
        {BorderDirections::North, 1, 0, BorderDirections::NorthWest, 180, 5, 5},
        {BorderDirections::North, -1, 0, BorderDirections::NorthEast, 180, 0, 5},
        {BorderDirections::East, 0, -1, BorderDirections::NorthEast, -90, 5, -5},
        {BorderDirections::East, 0, 1, BorderDirections::SouthEast, -90, 5, 0},
        {BorderDirections::West, 0, -1, BorderDirections::NorthWest, 90, -5, 0},
        {BorderDirections::West, 0, 1, BorderDirections::SouthWest, 90, -5, 5},
    };
    for (const Half& h : kHalves) {
        if (!Has(borders, h.side))
            continue;
        // Tested on one of the two east halves only, so the line is logged once per tile. It has
        // no influence on the pieces.
        if (h.side == BorderDirections::East && h.dy == -1) {
            // A concave piece next to an open east side shows up in the log while tuning.
            static constexpr int kAround[4][2] = {{0, 1}, {0, -1}, {1, 1}, {1, -1}};
            int count = 0;
            for (const auto& d : kAround) {
                const GameGridTile* other = grid.GetTileFromPosition(OffsetCell(key, d[0], d[1]));
                if (other && other->diagonalCount > 0)
                    ++count;
            }
            if (count > 0)
                eng::log::Info("Count {0} for ({1}, {2}, {3})", count, key.x, key.y, key.z);
        }
        // Without a neighbour along the edge, a corner piece takes this end. With one, the half is
        // left out if that neighbour has a concave piece at the shared corner. For the south side
        // towards east, that is the neighbour at (1, 0) marked SouthWest: its south-west cell is
        // the missing cell south of this tile.
        const GameGridTile* neighbour = grid.GetTileFromPosition(OffsetCell(key, h.dx, h.dy));
        if (!neighbour || Has(neighbour->diagonalDirections, h.blockingMark))
            continue;
        CreateBorder(side, h.rotation, h.x, h.z, "");
    }
}

void GameGridTile::CreateBorder(const eng::TemplateRef& prefab, float rotationY, float xOffset,
                                float yOffset, std::string_view borderName) {
    if (prefab.Empty())
        return;
    // Turned relative to the tile, so pieces made after the board has been turned (a quest
    // that grows the board) still line up with their tile.
    eng::Quat rotation = transform().Rotation() * eng::EulerToQuat({0.0f, rotationY, 0.0f});
    eng::SceneObject* piece = eng::Instantiate(prefab, transform().Position(), rotation);
    if (!piece)
        return;
    if (!borderName.empty())
        piece->SetName(std::string(borderName));
    piece->SetParent(&gameObject(), true);
    // The offset is in the tile's own frame, so it is set only after the parent. yOffset goes to
    // the local z axis, as the board lies flat.
    piece->transform().SetLocalPosition({xOffset, 0.0f, yOffset});
    piece->SetActive(true);
    // Pieces must be listed here, since ConstructTile destroys only what it finds in the list.
    list.push_back(piece);
}

}  // namespace Grid
