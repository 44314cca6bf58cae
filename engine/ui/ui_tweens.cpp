/*
 * Each function builds a tween from a getter, a setter, an end value and a duration, then passes
 * it through Keyed, which ties it to the component it changes. A new tween function should do the
 * same, since its lambdas use the component without checking that it still exists.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/factories.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/world_text.h"

namespace eng::tween {
namespace {

// The lambdas hold plain pointers: the component's life handle stops the tween first.
Tween Keyed(Tween tween, Component& target) {
    // The target pointer and the life handle must come from the same component, the one that the
    // lambdas write to.
    return tween.SetTarget(&target, target.Handle());
}

}  // namespace

Tween Fade(ui::CanvasGroup& group, float endAlpha, float duration) {
    // The lambdas copy this pointer, so they do not refer to anything local to this call after it
    // returns.
    ui::CanvasGroup* g = &group;
    return Keyed(
        To<float>([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration),
        group);
}

Tween Fade(ui::Graphic& graphic, float endAlpha, float duration) {
    ui::Graphic* g = &graphic;
    return Keyed(
        To<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration),
        graphic);
}

Tween Fade(ui::WorldText& text, float endAlpha, float duration) {
    ui::WorldText* t = &text;
    return Keyed(
        To<float>([t] { return t->Alpha(); }, [t](float a) { t->SetAlpha(a); }, endAlpha, duration),
        text);
}

// Interpolates a whole Color in one tween, where Fade on a graphic goes through its alpha alone.
Tween ColorTo(ui::Graphic& graphic, const Color& end, float duration) {
    ui::Graphic* g = &graphic;
    return Keyed(
        To<Color>([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, end, duration),
        graphic);
}

Tween FillAmount(ui::Image& image, float end, float duration) {
    ui::Image* i = &image;
    return Keyed(To<float>([i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); },
                           end, duration),
                 image);
}

Tween AnchorPos(ui::RectTransform& rect, const Vec2& end, float duration) {
    ui::RectTransform* r = &rect;
    return Keyed(To<Vec2>([r] { return r->AnchoredPosition(); },
                          [r](Vec2 p) { r->SetAnchoredPosition(p); }, end, duration),
                 rect);
}

// Writes through SetSizeDelta, while AnchorPos uses SetAnchoredPosition, so neither sets the
// other's property when both run on one rect.
Tween SizeDelta(ui::RectTransform& rect, const Vec2& end, float duration) {
    ui::RectTransform* r = &rect;
    return Keyed(To<Vec2>([r] { return r->SizeDelta(); }, [r](Vec2 s) { r->SetSizeDelta(s); }, end,
                          duration),
                 rect);
}

}  // namespace eng::tween
