/*
 * Keeps a clamped value and shows it by moving the anchors of the fill and handle rects. Drags,
 * navigation steps and the public setters all go through Set, which clamps, stores, redraws and
 * then notifies. UpdateDrag runs the other way, from a screen point to a fraction of the track and
 * then to a value.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    Set(value_, false);
    // Needed although Set redraws too, because Set returns early when the value is unchanged.
    // Going from 0..10 to 0..20 with value 5 keeps the value but moves the handle from 0.5 to
    // 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, false);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The range may run backwards (min above max), but std::clamp requires ordered limits.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_)
        v = std::round(v);
    return v;
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A backward one works: from 10 to 0, value 7.5 gives
    // -2.5 / -10 = 0.25.
    if (std::fabs(max_ - min_) < 1e-12f)
        return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
    float next = ClampValue(v);
    // Compared after clamping, so dragging on past an end does not notify again.
    if (next == value_)
        return;
    value_ = next;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(value_);
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    fillAlive_ = fill ? fill->Handle() : LifeHandle{};
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    handleAlive_ = handle ? handle->Handle() : LifeHandle{};
    UpdateVisuals();
}

RectTransform* Slider::FillRect() const {
    return fillAlive_.Alive() ? fill_ : nullptr;
}
RectTransform* Slider::HandleRect() const {
    return handleAlive_.Alive() ? handle_ : nullptr;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Horizontal() ? 0 : 1;
    float t = NormalizedValue();
    if (RectTransform* fill = FillRect()) {
        Vec2 lo(0.0f), hi(1.0f);
        if (Reversed()) {
            lo[axis] = 1.0f - t;
        } else {
            hi[axis] = t;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = HandleRect()) {
        Vec2 lo(0.0f), hi(1.0f);
        lo[axis] = hi[axis] = Reversed() ? 1.0f - t : t;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(const PointerEvent& e) {
    // The track the handle moves along: the handle's parent, else the fill's parent.
    RectTransform* track = nullptr;
    if (RectTransform* h = HandleRect())
        track = h->ParentRect();
    if (!track) {
        if (RectTransform* f = FillRect())
            track = f->ParentRect();
    }
    if (!track)
        track = RectOf(gameObject());
    if (!track)
        return;
    Vec2 local;
    if (!track->ScreenPointToLocal(e.position, local))
        return;
    const int axis = Horizontal() ? 0 : 1;
    Rect r = track->GetRect();
    if (r.Size()[axis] <= 0.0f)
        return;
    // With a track from -100 to 100, a pointer at 30 and a grab offset of 10, t is (30 - 10 + 100)
    // / 200 = 0.6, or 0.4 once reversed.
    float t =
        std::clamp((local[axis] - offset_[axis] - r.Min()[axis]) / r.Size()[axis], 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEvent& e) {
    if (!IsActiveAndEnabled() || !IsInteractable() || e.button != PointerButton::Left)
        return;
    Selectable::OnPointerDown(e);
    // Cleared on each accepted press, so an earlier grab does not shift a press on the bare track,
    // which jumps to the pointer at once. A press on the handle leaves the value alone.
    offset_ = Vec2(0.0f);
    RectTransform* h = HandleRect();
    Vec2 local;
    if (h && h->ContainsScreenPoint(e.position) && h->ScreenPointToLocal(e.position, local)) {
        offset_ = local - h->GetRect().Center();
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEvent& e) {
    if (!IsActiveAndEnabled() || !IsInteractable() || e.button != PointerButton::Left)
        return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEvent& e) {
    // Sliders follow the finger at once rather than after the drag threshold.
    e.useDragThreshold = false;
}

void Slider::OnMove(MoveEvent& e) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(e);
        return;
    }
    // A tenth of the range: 0..50 moves by 5.
    float step = wholeNumbers_ ? 1.0f : (max_ - min_) * 0.1f;
    int sign = 0;
    bool along = false;
    switch (e.direction) {
        case MoveDirection::Left:
            along = Horizontal();
            sign = -1;
            break;
        case MoveDirection::Right:
            along = Horizontal();
            sign = 1;
            break;
        case MoveDirection::Down:
            along = !Horizontal();
            sign = -1;
            break;
        case MoveDirection::Up:
            along = !Horizontal();
            sign = 1;
            break;
        case MoveDirection::None:
            break;
    }
    if (along) {
        if (Reversed())
            sign = -sign;
        SetValue(value_ + sign * step);
        // Marked used even when the value is already at its end, so pushing against the limit does
        // not move the selection away. Moves across the axis go to the base and do change the
        // selection.
        e.used = true;
    } else {
        Selectable::OnMove(e);
    }
}

}  // namespace eng::ui
