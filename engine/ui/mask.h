#pragma once
// Clipping: a Mask keeps its children's drawing and hits inside its rect. An InverseMask on
// an image turns it into a dimming layer with a rectangular hole over a target: the hole
// draws nothing and lets pointers through to what is underneath.

#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/render/rect.h"

namespace eng::ui {

class RectTransform;

class Mask : public Component {
public:
    // Whether the graphic on the mask's own object is drawn too.
    bool showMaskGraphic = true;
};

class InverseMask : public Component {
public:
    // The rect whose area stays open; null (or gone) closes the hole.
    void SetHole(RectTransform* hole);
    RectTransform* Hole() const;
    // Extra space around the hole, in the hole's units.
    float padding = 0.0f;

    // The hole as an axis-aligned rect in screen pixels, when there is one.
    bool HoleScreenRect(Rect& out) const;

private:
    RectTransform* hole_ = nullptr;
    LifeHandle holeAlive_;
};

}  // namespace eng::ui
