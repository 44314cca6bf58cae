/*
 * Keeps two slots filled with cards, each card carrying a tier item made from the database's
 * models. A draw goes from the roll counters and the board's generator to a tier and kind, then to
 * a card, then into a slot. Using the first item takes it off its card, moves the second card up
 * and puts a fresh one behind it. New cards are made before old ones are removed, because making
 * one can throw and the queue must then stay as it was. The roll counters carry over from draw to
 * draw until the queue is cleared.
 */
#include "flow/hud/items_queue.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "board/game_random.h"
#include "board/game_tier_item.h"
#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/transform_tweens.h"
#include "engine/tween/factories.h"
#include "engine/ui/rect_transform.h"
#include "flow/hud/card_element.h"
#include "flow/hud/draggable_element.h"
#include "framework/application/game_application.h"
#include "framework/databases/game_resource_database.h"

namespace UI::Elements {

namespace {

constexpr const char* kNoItemPrefabs = "ItemsQueue: No itemPrefabs assigned.";

// The anchored position that puts the rect's pivot on this point of its parent's local plane.
eng::Vec2 AnchoredForLocal(const eng::ui::RectTransform& rect, eng::Vec2 local) {
    const eng::ui::RectTransform* parent = rect.ParentRect();
    if (!parent)
        return local;
    // The anchors' reference point is found in the parent's plane and subtracted. In a 400 by 400
    // parent whose rect starts at (-200, -200), a rect anchored at that corner needs an anchored
    // position of (200, 200) to stand at local (0, 0); one anchored at the centre needs (0, 0).
    eng::Rect pr = parent->GetRect();
    eng::Vec2 aMin = pr.Min() + pr.Size() * rect.AnchorMin();
    eng::Vec2 aMax = pr.Min() + pr.Size() * rect.AnchorMax();
    return local - (aMin + (aMax - aMin) * rect.Pivot());
}

eng::Vec2 LocalPoint(const eng::ui::RectTransform& rect) {
    eng::Vec3 p = rect.transform().LocalPosition();
    return {p.x, p.y};
}

// Tweens the point in the parent's local plane and converts it on every step, so the target holds
// whatever anchors the card's template uses.
eng::Tween MoveRectTo(eng::ui::RectTransform& rect, eng::Vec2 local, float duration) {
    eng::ui::RectTransform* r = &rect;
    return eng::tween::To<eng::Vec2>(
               [r] { return LocalPoint(*r); },
               [r](eng::Vec2 v) { r->SetAnchoredPosition(AnchoredForLocal(*r, v)); }, local,
               duration)
        .SetTarget(r, r->Handle());
}

eng::Tween SizeRectTo(eng::ui::RectTransform& rect, eng::Vec2 size, float duration) {
    eng::ui::RectTransform* r = &rect;
    return eng::tween::To<eng::Vec2>([r] { return r->Size(); }, [r](eng::Vec2 v) { r->SetSize(v); },
                                     size, duration)
        .SetTarget(r, r->Handle());
}

}  // namespace

// Only a hold on the first slot counts as dragging; the second slot is not asked.
bool ItemsQueue::IsDragging() const {
    return firstNextItem && firstNextItem->isDown;
}

const Vornhelm::Databases::GameResourceDatabase* ItemsQueue::Database() const {
    if (database)
        return database;
    auto* app = Vornhelm::Managers::GameApplication::Instance();
    return app ? app->database : nullptr;
}

std::pair<int, ItemsQueue::GameItemType> ItemsQueue::RollIndex(Grid::GameRandom& random) {
    // All three counters advance before any test, so a force comes on the draw that reaches its
    // limit: after a tier 1 item, the fifth draw at the latest unless a higher force takes it. Say
    // no roll brings tier 1 or 2 by itself: tier 1 is forced on draws 5 and 10, tier 2 on 12, the
    // obstacle on 15. Tier 1 is due on 15 too, stays at 5, and comes on 16.
    ++turnsSince1;
    ++turnsSince2;
    ++turnsObstacle;
    // Forces outrank each other: obstacle, then tier 2, then tier 1. A displaced force keeps
    // its counter at or past the limit, so it comes on the next draw.
    if (turnsObstacle >= ForceObstacleAfterTurns) {
        turnsObstacle = 0;
        // Tier 0 or 1 with equal chance, for a NextDouble that stays below 1.
        int tier = static_cast<int>(std::floor(2.0 * random.NextDouble()));
        return {tier, GameItemType::Obstacle};
    }
    // A forced tier 2 or tier 1 takes no number from the generator, while the other draws take
    // one. Changing that would give the same seed a different run of items.
    if (turnsSince2 >= Force2AfterTurns) {
        turnsSince2 = 0;
        return {2, GameItemType::Village};
    }
    if (turnsSince1 >= Force1AfterTurns) {
        turnsSince1 = 0;
        return {1, GameItemType::Village};
    }
    // Gives 1 to 100: 0.75 becomes 75 + 1 = 76, which is a tier 1 item. Tier 0 takes 1 to 60 and
    // 91 to 100, so 70 in 100; tier 1 takes 20 and tier 2 takes 10.
    int roll =
        static_cast<int>(std::floor((RollMaxExclusive - RollMinInclusive) * random.NextDouble())) +
        RollMinInclusive;
    if (roll <= 60)
        return {0, GameItemType::Village};
    if (roll <= 80) {
        turnsSince1 = 0;
        return {1, GameItemType::Village};
    }
    if (roll <= 90) {
        turnsSince2 = 0;
        return {2, GameItemType::Village};
    }
    return {0, GameItemType::Village};
}

// Throws when the database or the model is missing, and returns null only when the card template
// cannot be made. Callers pass that null on to SetSlot, which ignores it and leaves the slot
// empty.
CardElement* ItemsQueue::MakeCard(int tier, GameItemType type) {
    const Vornhelm::Databases::GameResourceDatabase* db = Database();
    if (!db)
        throw std::logic_error(kNoItemPrefabs);
    const auto& models = type == GameItemType::Village ? db->tierItems : db->obstacleItems;
    // A tier past the end of the list is refused by the list itself.
    const auto& model = models.at(static_cast<std::size_t>(tier));
    if (model.Empty())
        throw std::logic_error(kNoItemPrefabs);

    CardElement* card = cardPrefab.Instantiate(&gameObject());
    if (!card) {
        eng::log::Error("ItemsQueue: the card template \"{0}\" cannot be made", cardPrefab.Path());
        return nullptr;
    }
    Grid::Tier::GameTierItem* item = model.Instantiate(&card->gameObject());
    if (!item) {
        // The card already hangs under the queue, so it has to be destroyed before the throw or it
        // would stay there without an item.
        eng::Destroy(&card->gameObject());
        throw std::logic_error(kNoItemPrefabs);
    }
    item->gameObject().SetActive(false);
    // A queued item never shows a bonus mark, whatever its record says.
    item->SetBonus(false);
    card->SetTierItem(item);
    return card;
}

CardElement* ItemsQueue::RollItem(Grid::GameRandom& random) {
    auto [tier, type] = RollIndex(random);
    return MakeCard(tier, type);
}

// Takes the record as it stands: no number is drawn and the roll counters do not move.
CardElement* ItemsQueue::GetSavedItem(const Save::Structs::SaveItem& item) {
    return MakeCard(static_cast<int>(item.tier), item.type);
}

// Replaces the slot's pointer without destroying the card it pointed to, so callers clear the slot
// first.
void ItemsQueue::SetSlot(DraggableElement* slot, CardElement* item) {
    if (!slot || !item)
        return;
    eng::log::Info("Setting slot {0} to item {1}", slot->gameObject().Name(),
                   item->gameObject().Name());
    slot->cardElement = item;
    eng::SceneObject& holder =
        slot->moveTransform ? slot->moveTransform->gameObject() : slot->gameObject();
    item->gameObject().SetParent(&holder, false);
    if (!slot->moveTransform)
        return;
    // A held slot is away from its rest position: it keeps the one it had.
    if (!slot->isDown)
        slot->resetPosition = slot->moveTransform->AnchoredPosition();

    bool first = IsFirstSlot(slot);
    float size = first ? FirstSlotSize : SecondSlotSize;
    float scale = first ? 1.0f : SecondSlotScale;
    eng::ui::RectTransform& rect = eng::ui::EnsureRect(item->gameObject());
    rect.SetSize(eng::Vec2(size));
    rect.SetAnchoredPosition(AnchoredForLocal(rect, eng::Vec2(0.0f)));
    eng::Transform& t = item->transform();
    t.SetLocalRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The card grows from nothing to its slot's scale, 1 in the first slot and 0.8 in the second.
    t.SetLocalScale(eng::Vec3(0.0f));
    eng::tween::Scale(t, eng::Vec3(scale), SlotAnimationTime);
}

void ItemsQueue::DestroyCard(CardElement* card) {
    if (card)
        eng::Destroy(&card->gameObject());
}

// With destroy false the slot merely forgets its card, which lives on for whoever takes it over.
void ItemsQueue::ClearSlot(DraggableElement* slot, bool destroy) {
    if (!slot || !slot->cardElement)
        return;
    if (destroy)
        eng::Destroy(&slot->cardElement->gameObject());
    slot->cardElement = nullptr;
}

// Leaves `from` empty in any case. The card moves with its object, item and all, and `to` must
// hold no card of its own, since that one would be dropped without being destroyed.
void ItemsQueue::MoveSlotContent(DraggableElement* from, DraggableElement* to) {
    if (!from || !to)
        return;
    CardElement* card = from->cardElement;
    from->cardElement = nullptr;
    ClearSlot(to, false);
    if (!card)
        return;
    to->cardElement = card;
    eng::SceneObject& holder =
        to->moveTransform ? to->moveTransform->gameObject() : to->gameObject();
    eng::ui::RectTransform& rect = eng::ui::EnsureRect(card->gameObject());
    card->gameObject().SetParent(&holder, true);
    // The rect drives the transform: carry the kept pose over into its anchored position.
    rect.SetAnchoredPosition(AnchoredForLocal(rect, LocalPoint(rect)));
    if (!to->moveTransform)
        return;

    // One handle follows the move, so an earlier move is taken to its end before the handle is
    // reused; its card then stands at its final place and size.
    if (moveSequence.IsActive())
        moveSequence.Complete();
    bool first = IsFirstSlot(to);
    float size = first ? FirstSlotSize : SecondSlotSize;
    float scale = first ? 1.0f : SecondSlotScale;
    eng::Transform& t = card->transform();
    moveSequence = eng::tween::Sequence();
    // Position, rotation, size and scale run side by side over the same half second.
    moveSequence.Append(MoveRectTo(rect, eng::Vec2(0.0f), SlotAnimationTime))
        .Join(eng::tween::LocalRotate(t, eng::Vec3(0.0f), SlotAnimationTime))
        .Join(SizeRectTo(rect, eng::Vec2(size), SlotAnimationTime))
        .Join(eng::tween::Scale(t, eng::Vec3(scale), SlotAnimationTime));
}

template <typename Make>
CardElement* ItemsQueue::SecondCard(CardElement* first, Make make) {
    try {
        return make();
    } catch (...) {
        DestroyCard(first);
        throw;
    }
}

// Either card may be null; its slot then ends up empty, with the old card destroyed all the same.
void ItemsQueue::ReplacePair(CardElement* first, CardElement* second) {
    ClearSlot(firstNextItem, true);
    ClearSlot(secondItem, true);
    SetSlot(firstNextItem, first);
    SetSlot(secondItem, second);
}

void ItemsQueue::RollItems(Grid::GameRandom& random) {
    // Both cards are made before the old ones go, so a missing model leaves the queue as it
    // was instead of half empty.
    CardElement* first = RollItem(random);
    CardElement* second = SecondCard(first, [&] { return RollItem(random); });
    ReplacePair(first, second);
    QueueChanged.Raise();
}

void ItemsQueue::InitializeFromSave(const Save::Structs::SaveSession& session) {
    const auto& saved = session.itemQueue;
    // One saved record fills just the first slot and none empties both; FillEmptySlots can top the
    // queue up afterwards. No QueueChanged is raised on this path.
    CardElement* first = saved.empty() ? nullptr : GetSavedItem(saved[0]);
    CardElement* second =
        saved.size() < 2 ? nullptr : SecondCard(first, [&] { return GetSavedItem(saved[1]); });
    ReplacePair(first, second);
}

int ItemsQueue::FillEmptySlots(Grid::GameRandom& random) {
    if (!firstNextItem || !secondItem)
        return 0;
    // RollItems raises QueueChanged itself, so this path returns without raising it again.
    if (!firstNextItem->cardElement && !secondItem->cardElement) {
        RollItems(random);
        return 2;
    }
    if (firstNextItem->cardElement && secondItem->cardElement)
        return 0;
    if (!firstNextItem->cardElement)
        MoveSlotContent(secondItem, firstNextItem);
    // Exactly one slot was empty. If it was the first, the second card has moved up by now, so in
    // both cases the new card belongs in the second slot.
    SetSlot(secondItem, RollItem(random));
    QueueChanged.Raise();
    return 1;
}

Grid::Tier::GameTierItem* ItemsQueue::ConsumeAt(int index, Grid::GameRandom& random) {
    // The new card first: should its model be missing, nothing has been handed over yet and
    // the player keeps the queue as it was.
    CardElement* fresh = RollItem(random);
    Grid::Tier::GameTierItem* item = nullptr;
    if (index == 0) {
        // The item was made as a child of its card, so it is released before ClearSlot destroys
        // the card.
        if (firstNextItem && firstNextItem->cardElement)
            item = firstNextItem->cardElement->ReleaseTierItem();
        ClearSlot(firstNextItem, true);
        MoveSlotContent(secondItem, firstNextItem);
    } else {
        if (index == 1 && secondItem && secondItem->cardElement)
            item = secondItem->cardElement->ReleaseTierItem();
        else if (index != 1)
            eng::log::Warning("ItemsQueue: no queue slot {0}", index);
        // The old second card goes, so a refill never leaves one behind on the slot.
        ClearSlot(secondItem, true);
    }
    SetSlot(secondItem, fresh);
    QueueChanged.Raise();
    return item;
}

void ItemsQueue::ReplaceFirstItem(GameItemType type, GameTier tier) {
    Save::Structs::SaveItem record;
    record.type = type;
    record.tier = tier;
    // Made before the old card goes, so a missing model throws with the slot untouched. The roll
    // counters and the second slot stay as they are, and QueueChanged is not raised.
    CardElement* card = GetSavedItem(record);
    ClearSlot(firstNextItem, true);
    SetSlot(firstNextItem, card);
}

void ItemsQueue::Clear() {
    // At rest before anything is put back in: a slot takes its rest point from where its
    // moving part stands.
    ReleaseHeldCard();
    ClearSlot(firstNextItem, true);
    ClearSlot(secondItem, true);
    turnsSince1 = 0;
    turnsSince2 = 0;
    turnsObstacle = 0;
}

void ItemsQueue::ForceReset() {
    if (firstNextItem)
        firstNextItem->ForceReset();
}

void ItemsQueue::ReleaseHeldCard() {
    for (DraggableElement* slot : {firstNextItem, secondItem}) {
        if (slot)
            slot->Release();
    }
}

}  // namespace UI::Elements
