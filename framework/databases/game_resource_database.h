#pragma once
// The references the game's code needs that the scene cannot hold itself: item templates by
// kind (each list position holding the template of that tier), the quest marker template,
// the menu camera spots, the power-up icons for reward cards and the fonts.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/data_assets.h"
#include "framework/databases/camera_menu_position.h"
#include "framework/databases/template_of.h"

namespace eng {
class Font;
class Sprite;
}  // namespace eng

namespace Grid {
class GameQuestItem;
namespace Tier {
class GameTierItem;
}
}  // namespace Grid

namespace Vornhelm::Databases {

class GameResourceDatabase : public eng::DataAsset {
public:
    using ItemTemplate = TemplateOf<Grid::Tier::GameTierItem>;

    std::shared_ptr<eng::Font> clearFont;
    std::shared_ptr<eng::Font> clearFontAsia;
    std::shared_ptr<eng::Font> clearFontKorean;

    std::shared_ptr<eng::Sprite> movePowerUpIcon;
    std::shared_ptr<eng::Sprite> mergePowerUpIcon;
    std::shared_ptr<eng::Sprite> levelUpPowerUpIcon;
    std::shared_ptr<eng::Sprite> deletePowerUpIcon;

    // Filled on loading from the two script fallbacks.
    std::vector<std::shared_ptr<eng::Font>> fallbackClearFonts;

    TemplateOf<Grid::GameQuestItem> questItemPrefab;
    // Village items, Tier0 at position 0 up to Tier9 at 9.
    std::vector<ItemTemplate> tierItems;
    // Obstacles, Tier0 at position 0 up to Tier4 at 4.
    std::vector<ItemTemplate> obstacleItems;

    std::vector<Utils::CameraMenuPosition> cameraMenuPositions;

    // Gives the clear font its fallbacks for Asian and Korean text, when both are set.
    void OnLoad() override;

    // The village template at that position; none past the end of the list.
    const ItemTemplate* GetTierByIndex(int index) const;

    // An HTML colour ("#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name such as "red");
    // text that does not parse gives opaque black.
    static eng::Color HexToColor(std::string_view hex);
};

}  // namespace Vornhelm::Databases
