/*
 * Builds the scale pulses and the outline object for selection feedback and keeps no state: the
 * caller holds the returned sequences and the outline. ShowOutline and FitOutline accept a null
 * outline and do nothing, so callers need not check whether one was made.
 */
#include "framework/ui/selection_pulse.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/transform_tweens.h"
#include "engine/tween/factories.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "framework/input/controller_input_manager.h"
#include "framework/ui/ui_sprites.h"

namespace Vornhelm::UI::SelectionPulse {

namespace {
// A warm gold that reads over the game's light panels and its dark ones.
constexpr eng::Color kOutlineColor{1.0f, 0.8f, 0.25f, 1.0f};
constexpr int kOutlineRadius = 8;
constexpr int kOutlineThickness = 3;
}  // namespace

// The three steps run in turn for 0.4 s in all, overshooting before they settle at 1.1.
eng::Sequence Up(eng::Transform& target) {
    return eng::tween::Sequence()
        .Append(eng::tween::Scale(target, 1.15f, 0.15f))
        .Append(eng::tween::Scale(target, 1.05f, 0.15f))
        .Append(eng::tween::Scale(target, 1.1f, 0.1f))
        .SetTarget(&target, target.Handle());
}

// Takes 0.25 s in all, dipping below normal size and rebounding before it ends at exactly 1.
eng::Sequence Down(eng::Transform& target) {
    return eng::tween::Sequence()
        .Append(eng::tween::Scale(target, 0.95f, 0.1f))
        .Append(eng::tween::Scale(target, 1.05f, 0.1f))
        .Append(eng::tween::Scale(target, 1.0f, 0.05f))
        .SetTarget(&target, target.Handle());
}

eng::SceneObject& CreateOutline(eng::SceneObject& parent, eng::Vec2 size) {
    eng::SceneObject& outline = parent.scene().Create(kOutlineName, &parent);
    auto& rect = outline.AddComponent<eng::ui::RectTransform>();
    rect.SetSizeDelta(size);
    // Otherwise a layout group on the parent would give the outline a slot of its own among the
    // children.
    outline.AddComponent<eng::ui::LayoutElement>().ignoreLayout = true;
    auto& image = outline.AddComponent<eng::ui::Image>();
    // Slicing keeps the corners unstretched at any outline size. Radius 8 gives an 18 pixel square
    // sprite with 8 pixel borders, leaving 2 pixels in the middle to stretch.
    image.type = eng::ui::Image::Type::Sliced;
    // A bare sliced image would be a solid block over the control; a rim keeps it visible.
    image.SetSprite(Sprites::RoundedRing(kOutlineRadius, kOutlineThickness));
    image.SetColor(kOutlineColor);
    // The outline lies over the control, so as a raycast target it could take the pointer hits
    // meant for it.
    image.raycastTarget = false;
    return outline;
}

void ShowOutline(eng::SceneObject* outline, bool show, bool disableSelection) {
    if (!outline)
        return;
    outline->SetActive(show && !disableSelection && Input::ControllerInputManager::connected);
}

void FitOutline(eng::SceneObject* outline, eng::Vec2 target, bool disableSelection) {
    // A hidden outline keeps its old size and is fitted by the first call after it shows again.
    if (!outline || !outline->ActiveInHierarchy() || disableSelection)
        return;
    eng::ui::RectTransform* rect = eng::ui::RectOf(*outline);
    if (!rect)
        return;
    // Compares squared length, so a difference shorter than 0.00001 units counts as equal and the
    // size is not written again each frame.
    eng::Vec2 d = rect->SizeDelta() - target;
    if (d.x * d.x + d.y * d.y >= 1e-10f)
        rect->SetSizeDelta(target);
}

}  // namespace Vornhelm::UI::SelectionPulse
