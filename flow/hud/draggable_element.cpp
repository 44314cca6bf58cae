/*
 * Turns pointer events on a queue slot into card movement and three static events shared by all
 * slots. A press sets isDown, drags move the card and report the pointer, and the release puts the
 * card back, ends the hold and may report a drop. The item is looked up through the card each
 * time, so a card that lost its item stops being draggable by itself.
 */
#include "flow/hud/draggable_element.h"

#include "board/game_tier_item.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "flow/hud/card_element.h"
#include "framework/application/base_application.h"

namespace UI::Elements {

eng::Event<bool, Grid::Tier::GameTierItem*> DraggableElement::OnDraggableElementDragged;
eng::Event<eng::Vec3> DraggableElement::OnDraggableElementMoved;
eng::Event<Grid::Tier::GameTierItem*, eng::Vec3> DraggableElement::OnDraggableElementDropped;

Grid::Tier::GameTierItem* DraggableElement::HeldItem() const {
    return cardElement ? cardElement->TierItem() : nullptr;
}

bool DraggableElement::CanStartDrag() const {
    return canDrag && HeldItem() != nullptr;
}

void DraggableElement::Vibrate() const {
    if (BaseApplication* app = BaseApplication::Current())
        app->VibrateSoft();
}

void DraggableElement::OnPointerDown(eng::ui::PointerEvent&) {
    if (!CanStartDrag())
        return;
    // Set before the event is raised, so a listener that looks at the slot already sees it held.
    isDown = true;
    OnDraggableElementDragged.Raise(true, HeldItem());
    Vibrate();
}

void DraggableElement::OnDrag(eng::ui::PointerEvent& e) {
    if (!CanStartDrag() || !isDown)
        return;
    BaseApplication* app = BaseApplication::Current();
    const eng::ui::Canvas* canvas = app ? app->canvasScreenSpace : nullptr;
    const eng::ui::RectTransform* parent = moveTransform ? moveTransform->ParentRect() : nullptr;
    eng::Vec2 anchored(0.0f);
    // When the position cannot be worked out, the card stays where it is.
    if (TryGetAnchoredPosition(moveTransform, parent, canvas, e.position, anchored))
        moveTransform->SetAnchoredPosition(anchored);
    // The board's highlight follows the pointer even where the card cannot.
    OnDraggableElementMoved.Raise(eng::Vec3(e.position.x, e.position.y, 0.0f));
}

void DraggableElement::OnPointerUp(eng::ui::PointerEvent& e) {
    // A hold ends with its release also when the card went or stopped being draggable
    // meanwhile: a hold that never ends would keep the board's input paused for good.
    if (!isDown && !CanStartDrag())
        return;
    isDown = false;
    // Read before the reset below, which would make the distance zero. Without a moveTransform it
    // equals the rest position, so such a slot never drops.
    eng::Vec2 letGo = moveTransform ? moveTransform->AnchoredPosition() : resetPosition;
    if (moveTransform)
        moveTransform->SetAnchoredPosition(resetPosition);
    Grid::Tier::GameTierItem* item = HeldItem();
    OnDraggableElementDragged.Raise(false, item);
    Vibrate();
    // Asked again because the listeners just called may have taken the card or switched dragging
    // off. The distance must exceed the limit: from rest at (0, 0), letting go at (90, 120) is
    // exactly 150 and no drop, while (100, 120) is about 156 and drops.
    if (CanStartDrag() && glm::distance(letGo, resetPosition) > DropDistance)
        OnDraggableElementDropped.Raise(item, eng::Vec3(e.position.x, e.position.y, 0.0f));
}

void DraggableElement::ForceReset() {
    if (moveTransform)
        moveTransform->SetAnchoredPosition(resetPosition);
    isDown = false;
    // Raised even when nothing was held, so listeners must cope with a false that no true came
    // before, and with a null item.
    OnDraggableElementDragged.Raise(false, HeldItem());
}

void DraggableElement::Release() {
    if (moveTransform)
        moveTransform->SetAnchoredPosition(resetPosition);
    isDown = false;
}

bool DraggableElement::TryGetAnchoredPosition(const eng::ui::RectTransform* target,
                                              const eng::ui::RectTransform* parentRect,
                                              const eng::ui::Canvas* canvas,
                                              eng::Vec2 screenPosition, eng::Vec2& anchoredPos) {
    if (!target || !parentRect || !canvas)
        return false;
    eng::Vec2 local(0.0f);
    if (!parentRect->ScreenPointToLocal(screenPosition, local, canvas->WorldCamera()))
        return false;
    // The local point is measured from the parent's pivot, an anchored position from the anchor,
    // so the offset between the two is taken off. With a parent of 200 by 100, pivot (0.5, 0.5)
    // and anchor (0, 0), local (10, 20) becomes (110, 70). Only the minimum anchor is used, which
    // suits a target whose anchors coincide.
    anchoredPos = local - parentRect->Size() * (target->AnchorMin() - parentRect->Pivot());
    return true;
}

}  // namespace UI::Elements
