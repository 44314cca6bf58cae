/*
 * Stores the wanted tier and kind on a quest marker, gives it the matching item's icon and sets it
 * bobbing; the stored pair can be read back as a save record.
 */
#include "board/game_quest_item.h"

#include "board/game_tier_item.h"
#include "engine/render/sprite_renderer.h"
#include "framework/application/game_application.h"
#include "framework/databases/game_resource_database.h"
#include "world/decorations/position_wobble.h"

namespace Grid {

void GameQuestItem::InitializeQuest(Enums::GameTier tier, Enums::GameItemType type) {
    questTier = tier;
    questType = type;
    const auto* source = database;
    if (!source) {
        if (auto* app = Vornhelm::Managers::GameApplication::Instance())
            source = app->database;
    }
    std::shared_ptr<eng::Sprite> sprite;
    if (source) {
        const auto& list =
            type == Enums::GameItemType::Village ? source->tierItems : source->obstacleItems;
        // The first entry matching both tier and kind wins. Without a database or a match the
        // sprite stays null, and that null is what the icon receives, replacing the picture of an
        // earlier quest.
        for (const auto& entry : list) {
            const Tier::GameTierItem* item = entry.Peek();
            if (item && item->tier == tier && item->type == type) {
                sprite = item->iconSprite;
                break;
            }
        }
    }
    if (icon)
        icon->SetSprite(sprite);
    if (wobble)
        wobble->Pause(false);
}

Save::Structs::SaveQuest GameQuestItem::GetQuestData() const {
    Save::Structs::SaveQuest data;
    data.tier = questTier;
    data.type = questType;
    return data;
}

}  // namespace Grid
