#pragma once
// Tweens of interface objects: fades of groups, graphics (images and labels) and world
// texts, colours, image fill, and a rect's anchored position and size. Each is keyed on its
// component (KillTarget(&component) stops it) and dies quietly with it.

#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace eng::ui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class WorldText;
}  // namespace eng::ui

namespace eng::tween {

Tween Fade(ui::CanvasGroup& group, float endAlpha, float duration);
// The graphic's own colour alpha (an image or a label).
Tween Fade(ui::Graphic& graphic, float endAlpha, float duration);
Tween Fade(ui::WorldText& text, float endAlpha, float duration);
Tween ColorTo(ui::Graphic& graphic, const Color& end, float duration);
Tween FillAmount(ui::Image& image, float end, float duration);
Tween AnchorPos(ui::RectTransform& rect, const Vec2& end, float duration);
Tween SizeDelta(ui::RectTransform& rect, const Vec2& end, float duration);

}  // namespace eng::tween
