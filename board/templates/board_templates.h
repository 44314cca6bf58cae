#pragma once
// The board's templates under their resource paths: the tile with its three border pieces,
// the quest marker, and one item per tier and kind; and the resource database's lists that
// point at them.

#include <memory>
#include <string>

#include "board/grid_enums.h"

namespace eng {
class Templates;
}
namespace Vornhelm::Audio {
struct SoundLibrary;
}
namespace Vornhelm::Databases {
class GameResourceDatabase;
}

namespace Grid::Templates {

inline constexpr const char* kTile = "Board/Tile";
inline constexpr const char* kBorderSide = "Board/BorderSide";
inline constexpr const char* kBorderCorner = "Board/BorderCorner";
inline constexpr const char* kBorderCornerOuter = "Board/BorderCornerOuter";
inline constexpr const char* kQuestMarker = "Board/QuestMarker";

inline constexpr int kVillageTiers = 10;
inline constexpr int kObstacleTiers = 5;

// "Items/Village/Tier3", "Items/Obstacle/Tier0", ...
std::string ItemPath(Enums::GameItemType type, Enums::GameTier tier);

// Each item copy takes its tap and placement sound from `sounds` by kind and tier when it is
// built (none without a library, or before its clips are made).
void RegisterBoardTemplates(eng::Templates& templates,
                            std::shared_ptr<const Vornhelm::Audio::SoundLibrary> sounds = nullptr);
// Item lists (position = tier) and the quest marker.
void FillResourceDatabase(Vornhelm::Databases::GameResourceDatabase& database);

}  // namespace Grid::Templates
