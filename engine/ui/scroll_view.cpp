/*
 * Moves a content rect within a viewport in response to dragging, the wheel and leftover velocity.
 * Limits are judged in the viewport's local space: ViewBounds and ContentBounds supply the two
 * boxes, and Offset tells how far the content must shift to be back within its limits. The pointer
 * handlers and LateUpdate each work out a wanted anchored position and hand it to
 * SetContentPosition, which drops locked axes and notifies listeners. While a drag lasts,
 * LateUpdate only samples velocity; afterwards it coasts or springs back.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

void ScrollView::SetContent(RectTransform* content) {
    content_ = content;
    contentAlive_ = content ? content->Handle() : LifeHandle{};
}
RectTransform* ScrollView::Content() const {
    return contentAlive_.Alive() ? content_ : nullptr;
}

void ScrollView::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
    viewportAlive_ = viewport ? viewport->Handle() : LifeHandle{};
}
RectTransform* ScrollView::Viewport() const {
    // Without a live viewport the scroll view's own rect takes its place, which may itself be
    // null.
    if (viewportAlive_.Alive() && viewport_)
        return viewport_;
    return RectOf(gameObject());
}

ScrollView::Bounds ScrollView::ViewBounds() const {
    RectTransform* v = Viewport();
    if (!v)
        return {};
    Rect r = v->GetRect();
    return {r.Min(), r.Max()};
}

ScrollView::Bounds ScrollView::ContentBounds() const {
    RectTransform* c = Content();
    RectTransform* v = Viewport();
    if (!c || !v)
        return {};
    // The content's corners in the viewport's space.
    Bounds b;
    // The first corner seeds both ends, so the box covers the content alone and whatever b started
    // with doesn't matter.
    bool first = true;
    for (const Vec3& w : c->WorldCorners()) {
        Vec2 p(v->transform().InverseTransformPoint(w));
        b.min = first ? p : glm::min(b.min, p);
        b.max = first ? p : glm::max(b.max, p);
        first = false;
    }
    return b;
}

Vec2 ScrollView::Offset(Vec2 delta) const {
    Bounds view = ViewBounds(), content = ContentBounds();
    // Tests a move before it is made: the result is the correction to add on top of delta, and 0
    // on an axis that is within limits or locked.
    content.min += delta;
    content.max += delta;
    Vec2 offset(0.0f);
    for (int i = 0; i < 2; ++i) {
        if ((i == 0 && !horizontal) || (i == 1 && !vertical))
            continue;
        float viewSize = view.max[i] - view.min[i];
        float contentSize = content.max[i] - content.min[i];
        if (contentSize <= viewSize) {
            // Short content rests against the start: the left, or the top.
            offset[i] = i == 0 ? view.min[i] - content.min[i] : view.max[i] - content.max[i];
        } else if (content.min[i] > view.min[i]) {
            // A gap has opened at the low edge: a view of 0 to 100 with content from 20 to 320
            // gives -20.
            offset[i] = view.min[i] - content.min[i];
        } else if (content.max[i] < view.max[i]) {
            offset[i] = view.max[i] - content.max[i];
        }
    }
    return offset;
}

void ScrollView::SetContentPosition(Vec2 anchored) {
    RectTransform* c = Content();
    if (!c)
        return;
    Vec2 current = c->AnchoredPosition();
    if (!horizontal)
        anchored.x = current.x;
    if (!vertical)
        anchored.y = current.y;
    // Leaving here when nothing moved spares listeners an event on idle calls. Otherwise the
    // position is written before the event, so listeners see the new state.
    if (anchored == current)
        return;
    c->SetAnchoredPosition(anchored);
    onValueChanged.Invoke(NormalizedPosition());
}

Vec2 ScrollView::ScreenToViewLocal(Vec2 screen) const {
    Vec2 local(0.0f);
    if (RectTransform* v = Viewport())
        v->ScreenPointToLocal(screen, local);
    return local;
}

Vec2 ScrollView::NormalizedPosition() const {
    Bounds view = ViewBounds(), content = ContentBounds();
    Vec2 out(0.0f);
    for (int i = 0; i < 2; ++i) {
        float range = (content.max[i] - content.min[i]) - (view.max[i] - view.min[i]);
        // Content that fits reports left and top, matching where Offset rests it. Otherwise a view
        // of 0 to 100 over content from -50 to 250 has a range of 200 and gives 50 / 200 = 0.25.
        out[i] = range <= 0.0f ? (i == 0 ? 0.0f : 1.0f)
                               : std::clamp((view.min[i] - content.min[i]) / range, 0.0f, 1.0f);
    }
    return out;
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
    RectTransform* c = Content();
    if (!c)
        return;
    Bounds view = ViewBounds(), content = ContentBounds();
    Vec2 anchored = c->AnchoredPosition();
    for (int i = 0; i < 2; ++i) {
        float range = (content.max[i] - content.min[i]) - (view.max[i] - view.min[i]);
        if (range <= 0.0f)
            continue;
        // Inverts NormalizedPosition: 0.25 of a range of 200 puts the content's low edge 50 below
        // the view's.
        float wantedMin = view.min[i] - std::clamp(p[i], 0.0f, 1.0f) * range;
        anchored[i] += wantedMin - content.min[i];
    }
    SetContentPosition(anchored);
    StopMovement();
}

void ScrollView::OnInitializePotentialDrag(PointerEvent& e) {
    if (e.button != PointerButton::Left)
        return;
    // Clearing velocity already at this stage halts coasting content even if no drag follows.
    velocity_ = Vec2(0.0f);
}

void ScrollView::OnBeginDrag(PointerEvent& e) {
    if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !Content())
        return;
    dragging_ = true;
    // OnDrag measures from these two starting values rather than from the last event, so the
    // resistance past an edge doesn't build up from one event to the next.
    pointerStart_ = ScreenToViewLocal(e.position);
    contentStart_ = Content()->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& e) {
    if (!dragging_ || e.button != PointerButton::Left || !Content())
        return;
    Vec2 delta = ScreenToViewLocal(e.position) - pointerStart_;
    Vec2 position = contentStart_ + delta;
    // Past the ends the content moves only part of the way, so the edge is felt.
    Vec2 offset = Offset(position - Content()->AnchoredPosition());
    // Puts the content exactly on the edge; the elastic case below then gives part of the
    // overshoot back.
    if (movement != Movement::Unrestricted)
        position += offset;
    if (movement == Movement::Elastic) {
        Vec2 viewSize = ViewBounds().max - ViewBounds().min;
        for (int i = 0; i < 2; ++i) {
            if (offset[i] == 0.0f || viewSize[i] <= 0.0f)
                continue;
            // Resistance grows with the overshoot and the stretch stays below one view size.
            // Pulling 100 past the edge of a 200 view gives 1 - 1 / 1.275, about 0.216, so the
            // content shows about 43 past it.
            float stretch = 1.0f - 1.0f / (std::fabs(offset[i]) * 0.55f / viewSize[i] + 1.0f);
            position[i] -= stretch * viewSize[i] * (offset[i] < 0.0f ? -1.0f : 1.0f);
        }
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent& e) {
    if (e.button != PointerButton::Left)
        return;
    dragging_ = false;
}

void ScrollView::OnScroll(PointerEvent& e) {
    RectTransform* c = Content();
    if (!c)
        return;
    // Wheel units are 120 per notch; a vertical-only view also takes a sideways wheel.
    Vec2 notches = e.scrollDelta / 120.0f;
    if (vertical && !horizontal && std::fabs(notches.x) > std::fabs(notches.y))
        notches.y = notches.x;
    if (horizontal && !vertical && std::fabs(notches.y) > std::fabs(notches.x))
        notches.x = notches.y;
    // Scrolling away from the player moves the view up the content: the content goes down.
    Vec2 position = c->AnchoredPosition() + Vec2(notches.x, -notches.y) * scrollSensitivity;
    // An elastic view may overshoot here, and LateUpdate then springs it back.
    if (movement == Movement::Clamped)
        position += Offset(position - c->AnchoredPosition());
    SetContentPosition(position);
    StopMovement();
}

void ScrollView::LateUpdate() {
    RectTransform* c = Content();
    if (!c)
        return;
    float dt = Time::UnscaledDeltaTime();
    // The velocity sample below divides by dt, so a frame without elapsed time is skipped.
    if (dt <= 0.0f)
        return;
    Vec2 position = c->AnchoredPosition();
    if (dragging_) {
        if (inertia)
            velocity_ = glm::mix(velocity_, (position - prevPosition_) / dt, dt * 10.0f);
        prevPosition_ = position;
        return;
    }
    Vec2 offset = Offset(Vec2(0.0f));
    if (offset == Vec2(0.0f) && velocity_ == Vec2(0.0f)) {
        // Kept current even at rest, so that the first sample of the next drag doesn't measure
        // from an old position.
        prevPosition_ = position;
        return;
    }
    for (int i = 0; i < 2; ++i) {
        if (movement == Movement::Elastic && offset[i] != 0.0f) {
            // Spring back over about `elasticity` seconds.
            float k = std::min(1.0f, dt / std::max(elasticity, 1e-3f));
            // At a dt of 0.02 and an elasticity of 0.1, a fifth of the remaining gap closes this
            // frame; k is capped at 1 so a long frame can't overshoot.
            position[i] += offset[i] * k;
            velocity_[i] = 0.0f;
        } else if (inertia) {
            // Raising the rate to dt makes the decay independent of frame rate: a rate of 0.1
            // leaves a tenth of the speed after one second.
            velocity_[i] *= std::pow(decelerationRate, dt);
            // Decay alone never reaches zero, so slow motion is cut off here, which lets the early
            // return above take effect.
            if (std::fabs(velocity_[i]) < 1.0f)
                velocity_[i] = 0.0f;
            position[i] += velocity_[i] * dt;
        } else {
            velocity_[i] = 0.0f;
        }
    }
    if (movement == Movement::Clamped) {
        // Checks the position before it is applied, so clamped content doesn't show past the edge,
        // and the speed on a corrected axis is dropped so it doesn't keep pushing.
        Vec2 over = Offset(position - c->AnchoredPosition());
        position += over;
        for (int i = 0; i < 2; ++i)
            if (over[i] != 0.0f)
                velocity_[i] = 0.0f;
    }
    SetContentPosition(position);
    prevPosition_ = position;
}

}  // namespace eng::ui
