#pragma once
// The next two items the player will place: the first on a draggable card, the second on a
// smaller preview that moves up when the first is used. New items come from the board's
// generator through a tier roll that forces a tier 1 item, a tier 2 item or an obstacle when
// none has come for a while.

#include <cstdint>
#include <utility>

#include "board/grid_enums.h"
#include "board/save_records.h"
#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/tween/sequence.h"
#include "framework/databases/template_of.h"

namespace Grid {
class GameRandom;
namespace Tier {
class GameTierItem;
}
}  // namespace Grid

namespace Vornhelm::Databases {
class GameResourceDatabase;
}

namespace UI::Elements {

class CardElement;
class DraggableElement;

class ItemsQueue : public eng::Component {
public:
    using GameTier = Grid::Enums::GameTier;
    using GameItemType = Grid::Enums::GameItemType;

    static constexpr int RollMinInclusive = 1;
    static constexpr int RollMaxExclusive = 101;
    static constexpr int Force1AfterTurns = 5;
    static constexpr int Force2AfterTurns = 12;
    static constexpr int ForceObstacleAfterTurns = 15;
    // Sizes and scales of a card in the first and the second slot.
    static constexpr float FirstSlotSize = 400.0f;
    static constexpr float SecondSlotSize = 300.0f;
    static constexpr float SecondSlotScale = 0.8f;
    static constexpr float SlotAnimationTime = 0.5f;

    // ---- template data
    DraggableElement* firstNextItem = nullptr;
    DraggableElement* secondItem = nullptr;
    Vornhelm::Databases::TemplateOf<CardElement> cardPrefab;
    // Where the item models come from; the application's database when unset.
    const Vornhelm::Databases::GameResourceDatabase* database = nullptr;

    // Raised after RollItems and ConsumeAt.
    eng::Event<> QueueChanged;

    // Draws since the last tier 1 item, tier 2 item and obstacle; not saved.
    std::int32_t turnsSince1 = 0;
    std::int32_t turnsSince2 = 0;
    std::int32_t turnsObstacle = 0;
    eng::Sequence moveSequence;

    bool IsDragging() const;

    // A new queue for a new game: two draws, the first slot's first.
    void RollItems(Grid::GameRandom& random);
    // The queue of a saved session: its first two records, nothing drawn.
    void InitializeFromSave(const Save::Structs::SaveSession& session);
    // A saved queue that came back short (a damaged record) is topped up: a lone second card
    // moves up and every empty slot gets a new draw. Returns how many cards were drawn.
    int FillEmptySlots(Grid::GameRandom& random);
    // Hands over a queued item (the game always asks for 0): the second moves up and a new
    // second item is drawn. Null when the slot held none.
    Grid::Tier::GameTierItem* ConsumeAt(int index, Grid::GameRandom& random);
    // A reward: the given item takes the first slot; nothing is drawn.
    void ReplaceFirstItem(GameItemType type, GameTier tier);
    // Empties both slots, puts them at rest and forgets the roll counters.
    void Clear();
    // Puts a held first card back, as if let go without a drop.
    void ForceReset();
    // Puts both slots at rest and forgets any hold, telling no one: for a game that goes
    // or comes while a card may still be held.
    void ReleaseHeldCard();

    // ---- the parts, open for tests
    // The tier (as an integer) and kind of the next item, advancing the counters.
    std::pair<int, GameItemType> RollIndex(Grid::GameRandom& random);
    CardElement* RollItem(Grid::GameRandom& random);
    CardElement* GetSavedItem(const Save::Structs::SaveItem& item);
    void SetSlot(DraggableElement* slot, CardElement* item);
    void MoveSlotContent(DraggableElement* from, DraggableElement* to);
    static void ClearSlot(DraggableElement* slot, bool destroy);

private:
    const Vornhelm::Databases::GameResourceDatabase* Database() const;
    CardElement* MakeCard(int tier, GameItemType type);
    static void DestroyCard(CardElement* card);
    // Makes the second card of a new pair; when that throws, the first goes with it and the
    // queue is left as it was.
    template <typename Make>
    static CardElement* SecondCard(CardElement* first, Make make);
    // Puts a new pair in the two slots, destroying the cards that were there.
    void ReplacePair(CardElement* first, CardElement* second);
    bool IsFirstSlot(const DraggableElement* slot) const { return slot == firstNextItem; }
};

}  // namespace UI::Elements
