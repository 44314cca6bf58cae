/*
 * Pointer, selection and move events end up here as three flags (inside, down, selected), and the
 * state to show is worked out from them rather than stored. A handler changes its flag and calls
 * RefreshState, which passes CurrentState to the virtual DoStateTransition, where the tint is
 * applied. The selection itself belongs to the EventSystem: Select only requests it, and OnSelect
 * and OnDeselect record the result. A move event asks one of the four directional finders for a
 * neighbour, which comes from an explicit link or from the geometric search in FindSelectable.
 */
#include "engine/ui/selectable.h"

#include <limits>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

void Selectable::Awake() {
    EnsureRect(gameObject());
    if (!TargetGraphic())
        SetTargetGraphic(gameObject().GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    RefreshState();
}

void Selectable::OnDisable() {
    // The flags go first, so a control hidden while hovered or held does not come back in that
    // state when it is enabled again.
    pointerInside_ = pointerDown_ = false;
    EventSystem* es = EventSystem::Current();
    if (es && es->CurrentSelected() == &gameObject())
        es->SetSelected(nullptr);
    hasSelection_ = false;
    // White is written last: if clearing the selection delivers OnDeselect, its refresh tints the
    // graphic, and this must override that.
    if (Graphic* g = TargetGraphic())
        g->SetTint(Color::White());
}

// Switching off also gives up the selection, so navigation does not stay on a dead control.
// Switching on again does not take the selection back.
void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) {
        EventSystem* es = EventSystem::Current();
        if (es && es->CurrentSelected() == &gameObject())
            es->SetSelected(nullptr);
    }
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && ResolveGroups(gameObject()).interactable;
}

// The life handle is stored with the pointer, so TargetGraphic can return null once the graphic is
// gone instead of a dangling pointer. Always change the two together.
void Selectable::SetTargetGraphic(Graphic* g) {
    target_ = g;
    targetAlive_ = g ? g->Handle() : LifeHandle{};
}

Graphic* Selectable::TargetGraphic() const {
    return targetAlive_.Alive() ? target_ : nullptr;
}

// The order of the tests is the priority. A control that is both hovered and selected shows
// Selected, and a held one stays Pressed after the pointer leaves it, because OnPointerExit does
// not clear pointerDown_.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable())
        return State::Disabled;
    if (pointerDown_)
        return State::Pressed;
    if (hasSelection_)
        return State::Selected;
    if (pointerInside_)
        return State::Highlighted;
    return State::Normal;
}

void Selectable::DoStateTransition(State state) {
    Graphic* g = TargetGraphic();
    if (!g)
        return;
    Color c = colors.normal;
    switch (state) {
        case State::Normal:
            c = colors.normal;
            break;
        case State::Highlighted:
            c = colors.highlighted;
            break;
        case State::Pressed:
            c = colors.pressed;
            break;
        case State::Selected:
            c = colors.selected;
            break;
        case State::Disabled:
            c = colors.disabled;
            break;
    }
    // The multiplier scales alpha as well as colour, and each channel is capped at 1: with a
    // multiplier of 2, 0.3 becomes 0.6 and 0.7 becomes 1, not 1.4.
    float m = colors.multiplier;
    g->SetTint({std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f),
                std::min(c.a * m, 1.0f)});
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::Current())
        es->SetSelected(&gameObject());
}

void Selectable::OnPointerEnter(PointerEvent&) {
    pointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEvent&) {
    pointerInside_ = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEvent& e) {
    if (e.button != PointerButton::Left)
        return;
    // A press makes the control current, as gamepad navigation would.
    if (IsInteractable() && navigation.mode != Navigation::Mode::None)
        Select();
    // Recorded even when the control is not interactable; CurrentState tests Disabled first, so
    // the press does not show.
    pointerDown_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEvent& e) {
    // The same button filter as in OnPointerDown, so releasing another button does not end a left
    // press.
    if (e.button != PointerButton::Left)
        return;
    pointerDown_ = false;
    RefreshState();
}

void Selectable::OnSelect(BaseEvent&) {
    hasSelection_ = true;
    RefreshState();
}

void Selectable::OnDeselect(BaseEvent&) {
    hasSelection_ = false;
    RefreshState();
}

void Selectable::OnMove(MoveEvent& e) {
    Selectable* next = nullptr;
    switch (e.direction) {
        case MoveDirection::Left:
            next = FindSelectableOnLeft();
            break;
        case MoveDirection::Right:
            next = FindSelectableOnRight();
            break;
        case MoveDirection::Up:
            next = FindSelectableOnUp();
            break;
        case MoveDirection::Down:
            next = FindSelectableOnDown();
            break;
        case MoveDirection::None:
            break;
    }
    // The event is marked used only when a neighbour takes the selection; with none found it is
    // left as it came.
    if (next) {
        next->Select();
        e.used = true;
    }
}

// Explicit mode returns its link as it stands, even when null, and does not fall back to the
// search. The enabled and interactable tests of FindSelectable are not applied to a link, so
// whoever sets it must keep it valid.
Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigation.mode == Navigation::Mode::Explicit)
        return navigation.left;
    if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::None)
        return nullptr;
    return FindSelectable({-1.0f, 0.0f});
}
Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation.mode == Navigation::Mode::Explicit)
        return navigation.right;
    if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::None)
        return nullptr;
    return FindSelectable({1.0f, 0.0f});
}
Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation.mode == Navigation::Mode::Explicit)
        return navigation.up;
    if (navigation.mode == Navigation::Mode::Horizontal ||
        navigation.mode == Navigation::Mode::None)
        return nullptr;
    return FindSelectable({0.0f, 1.0f});
}
Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation.mode == Navigation::Mode::Explicit)
        return navigation.down;
    if (navigation.mode == Navigation::Mode::Horizontal ||
        navigation.mode == Navigation::Mode::None)
        return nullptr;
    return FindSelectable({0.0f, -1.0f});
}

namespace {
// The point of a rect's edge furthest along dir from its centre.
Vec2 EdgePoint(const RectTransform& rt, Vec2 dir) {
    // The smallest upright box around the four corners, so a rotated rect is treated as its
    // enclosing box.
    auto c = rt.WorldCorners();
    Vec2 lo = glm::min(glm::min(Vec2(c[0]), Vec2(c[1])), glm::min(Vec2(c[2]), Vec2(c[3])));
    Vec2 hi = glm::max(glm::max(Vec2(c[0]), Vec2(c[1])), glm::max(Vec2(c[2]), Vec2(c[3])));
    Vec2 center = (lo + hi) * 0.5f;
    Vec2 half = (hi - lo) * 0.5f;
    if (glm::dot(dir, dir) < 1e-12f)
        return center;
    Vec2 d = glm::normalize(dir);
    // Distance from the centre along d to the vertical and the horizontal sides; the nearer one is
    // where the ray leaves the box. With half (50, 20) and d (0.6, 0.8) these are 83.3 and 25, so
    // the point lies (15, 20) from the centre. Infinity stands for a side that the ray never
    // meets.
    float sx = d.x != 0.0f ? half.x / std::fabs(d.x) : std::numeric_limits<float>::infinity();
    float sy = d.y != 0.0f ? half.y / std::fabs(d.y) : std::numeric_limits<float>::infinity();
    return center + d * std::min(sx, sy);
}
}  // namespace

// Measures from the edge of this rect to the centres of the others. The direction needs a non-zero
// length, as it is normalised first.
Selectable* Selectable::FindSelectable(Vec2 dir) const {
    const RectTransform* self = RectOf(gameObject());
    if (!self)
        return nullptr;
    dir = glm::normalize(dir);
    Vec2 from = EdgePoint(*self, dir);
    // Candidates are every interactable control on the enabled canvases.
    std::vector<Selectable*> candidates;
    // A control may be listed twice when one canvas lies under another; that does not alter the
    // result, since an equal score never replaces the first pick.
    if (UiSystem* ui = UiSystem::Current()) {
        for (Canvas* canvas : ui->Canvases())
            for (Selectable* s : canvas->gameObject().GetComponentsInChildren<Selectable>())
                candidates.push_back(s);
    } else {
        for (int i = 0; i < gameObject().scene().RootCount(); ++i)
            for (Selectable* s :
                 gameObject().scene().Root(i)->GetComponentsInChildren<Selectable>())
                candidates.push_back(s);
    }
    // Score like a torch beam: prefer targets straight ahead and near.
    float best = -std::numeric_limits<float>::infinity();
    Selectable* bestPick = nullptr;
    for (Selectable* s : candidates) {
        if (s == this || !s->IsActiveAndEnabled() || !s->IsInteractable() ||
            s->navigation.mode == Navigation::Mode::None)
            continue;
        const RectTransform* rt = RectOf(s->gameObject());
        if (!rt)
            continue;
        Vec2 to = Vec2(rt->WorldCenter()) - from;
        // Rejects targets behind or exactly level. It also drops a centre lying on the start
        // point, which would make the score zero divided by zero.
        float along = glm::dot(dir, to);
        if (along <= 0.0f)
            continue;
        // This equals the cosine of the angle divided by the distance. A target 100 straight ahead
        // scores 100 / 10000 = 0.01, while one 100 ahead and 100 to the side scores 100 / 20000 =
        // 0.005.
        float score = along / glm::dot(to, to);
        if (score > best) {
            best = score;
            bestPick = s;
        }
    }
    return bestPick;
}

}  // namespace eng::ui
