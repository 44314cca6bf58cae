#pragma once
// The item queue of a freshly made running view, with the board's item templates and a
// resource database, on a headless engine; and generators that give chosen samples, so a
// test can ask for an exact roll.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/game_random.h"
#include "board/game_tier_item.h"
#include "board/templates/board_templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "flow/hud/card_element.h"
#include "flow/hud/draggable_element.h"
#include "flow/hud/items_queue.h"
#include "flow/views/game_running_view.h"
#include "flow/views/game_running_view_template.h"
#include "framework/databases/game_resource_database.h"
#include "support/harness.h"

namespace flow_test {

using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;
using UI::Elements::CardElement;
using UI::Elements::DraggableElement;
using UI::Elements::ItemsQueue;

// The generator's largest sample word; a sample is its word over this.
inline constexpr double kSampleRange = 2147483647.0;

// A generator whose next draws are exactly these words (at most 27 of them).
inline Grid::GameRandom ScriptedRandom(const std::vector<std::int32_t>& words) {
    std::vector<std::int32_t> state(Grid::GameRandom::kStateLength, 0);
    // Draw k subtracts table word 28 + k (left 0) from table word 1 + k.
    state[1] = 0;
    state[2] = 27;
    for (std::size_t k = 0; k < words.size() && k < 27; ++k)
        state[3 + 1 + k] = words[k];
    return Grid::GameRandom(state);
}

// A word whose sample s gives the percentage roll floor(100 s) + 1 == roll.
inline std::int32_t WordForRoll(int roll) {
    return static_cast<std::int32_t>((roll - 0.5) / 100.0 * kSampleRange);
}

// Every draw samples 0: every free roll is 1 (a tier 0 village item), every obstacle tier 0.
inline Grid::GameRandom LowestRandom() {
    return Grid::GameRandom(std::vector<std::int32_t>(Grid::GameRandom::kStateLength, 0));
}

class QueueFixture : public testing::Test {
protected:
    QueueFixture() {
        eng::Templates& templates = harness.engine().templates();
        Grid::Templates::RegisterBoardTemplates(templates);
        UI::Screens::RegisterGameRunningViewTemplates(templates);
        Grid::Templates::FillResourceDatabase(database);
        eng::SceneObject* viewObject =
            eng::Instantiate("Views/" + std::string(UI::Screens::GameRunningView::ViewName()));
        view = viewObject->GetComponent<UI::Screens::GameRunningView>();
        queue = view->itemsQueue;
        queue->database = &database;
    }

    // A tween starts at the update after it is made: one frame more than its length.
    void SettleAnimations() {
        harness.AdvanceSeconds(ItemsQueue::SlotAnimationTime);
        harness.StepFrames(1);
    }

    static CardElement* Card(const DraggableElement* slot) {
        return slot ? slot->cardElement : nullptr;
    }
    static Grid::Tier::GameTierItem* Item(const DraggableElement* slot) {
        return slot ? slot->HeldItem() : nullptr;
    }
    // "V0", "O1", ... for the item of a slot's card; "" for none.
    static std::string Describe(const DraggableElement* slot) {
        const Grid::Tier::GameTierItem* item = Item(slot);
        if (!item)
            return "";
        return (item->type == GameItemType::Village ? "V" : "O") +
               std::to_string(static_cast<int>(item->tier));
    }

    test::Harness harness;
    Vornhelm::Databases::GameResourceDatabase database;
    UI::Screens::GameRunningView* view = nullptr;
    ItemsQueue* queue = nullptr;
};

}  // namespace flow_test
