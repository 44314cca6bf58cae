#pragma once
// One slot of the item queue. While its card is held it follows the pointer inside the
// screen-space canvas; letting go puts it back at rest and, when it was pulled far enough,
// reports a drop. The running game hears all of it through three static events.

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace eng::ui {
class Canvas;
class RectTransform;
}  // namespace eng::ui

namespace Grid::Tier {
class GameTierItem;
}

namespace UI::Elements {

class CardElement;

class DraggableElement : public eng::Component,
                         public eng::ui::PointerDownHandler,
                         public eng::ui::DragHandler,
                         public eng::ui::PointerUpHandler {
public:
    // A card let go further than this from its rest position (anchored units) is dropped.
    static constexpr float DropDistance = 150.0f;

    // True when the card is pressed, false when it is let go or put back.
    static eng::Event<bool, Grid::Tier::GameTierItem*> OnDraggableElementDragged;
    // The pointer (x, y, 0) in screen pixels while the card is dragged.
    static eng::Event<eng::Vec3> OnDraggableElementMoved;
    // The card was let go far enough away; the pointer (x, y, 0) in screen pixels.
    static eng::Event<Grid::Tier::GameTierItem*, eng::Vec3> OnDraggableElementDropped;

    // ---- template data
    // The moving part that carries the card; without one the card sits on the slot itself.
    eng::ui::RectTransform* moveTransform = nullptr;
    // Off for the preview slot; the tutorial switches it too.
    bool canDrag = false;

    // ---- running state
    // Where moveTransform rests (its anchored position), taken when a card is put in.
    eng::Vec2 resetPosition{0.0f};
    // Written only by the item queue.
    CardElement* cardElement = nullptr;
    bool isDown = false;

    // The item of the card in this slot, or null.
    Grid::Tier::GameTierItem* HeldItem() const;

    void OnPointerDown(eng::ui::PointerEvent& e) override;
    void OnDrag(eng::ui::PointerEvent& e) override;
    void OnPointerUp(eng::ui::PointerEvent& e) override;

    // Puts the card back at rest as if let go, without a drop.
    void ForceReset();
    // Puts the moving part back at rest and forgets a hold without telling anyone: for a
    // queue that is emptied or set up while a card may still be held.
    void Release();

    // The anchored position that puts target (a child of parentRect) under the screen point.
    // False when anything is missing or the point cannot be brought into the parent's plane.
    static bool TryGetAnchoredPosition(const eng::ui::RectTransform* target,
                                       const eng::ui::RectTransform* parentRect,
                                       const eng::ui::Canvas* canvas, eng::Vec2 screenPosition,
                                       eng::Vec2& anchoredPos);

private:
    bool CanStartDrag() const;
    void Vibrate() const;
};

}  // namespace UI::Elements
