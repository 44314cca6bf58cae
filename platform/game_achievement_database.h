#pragma once
// The achievement definitions as one data asset: the entries the tracker reads in their
// order, and the pictures an achievements screen would use (the game has none).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/data_assets.h"
#include "platform/game_achievement_entry.h"

namespace eng {
class Material;
class Sprite;
}  // namespace eng

namespace Vornhelm::Databases {

class GameAchievementDatabase : public eng::DataAsset {
public:
    std::shared_ptr<eng::Sprite> defaultSprite;
    std::shared_ptr<eng::Material> greyedOutMaterial;
    std::vector<Achievements::GameAchievementEntry> achievements;

    // What the tracker cannot use as meant: a type outside 1 to 30, a second entry of a type
    // (only the first counts), a count that is complete before it starts.
    std::vector<std::string> Problems() const;
    // Logs the problems.
    void OnLoad() override;
};

}  // namespace Vornhelm::Databases

namespace Vornhelm::Achievements {
using Databases::GameAchievementDatabase;
}
