/*
 * Fades the dimming layer and moves its cut-out over a chosen interface element. HighlightElement
 * measures the target, then grows maskingShape from nothing to that size. An orientation change is
 * just noted by the event; Update closes the cut-out, waits for the layout to settle and measures
 * the last target again. The fade and the cut-out run as separate tweens, so either can be
 * restarted without stopping the other.
 */
#include "flow/tutorial/game_tutorial_highlight.h"

#include <algorithm>
#include <array>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/tween/factories.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "framework/application/base_application.h"

namespace Tutorial {

namespace {

// The target's rectangle in the local space of the masking shape's parent, so that a
// target scaled by the layout still gets a cut-out of the size it shows on screen.
bool TargetInParent(const eng::ui::RectTransform& target, const eng::ui::RectTransform& parent,
                    eng::Vec2& lo, eng::Vec2& hi) {
    // Corners 0 and 2 lie opposite each other. Taking the minimum and maximum keeps lo below hi
    // even if an axis is flipped.
    const std::array<eng::Vec3, 4> corners = target.WorldCorners();
    eng::Vec2 a, b;
    if (!parent.ScreenPointToLocal(eng::Vec2(corners[0]), a) ||
        !parent.ScreenPointToLocal(eng::Vec2(corners[2]), b))
        return false;
    lo = glm::min(a, b);
    hi = glm::max(a, b);
    return true;
}

}  // namespace

// Starts from fully transparent, even if a fade was under way, and that fade's callback is
// dropped. Without a canvas group done runs at once, so a caller waiting for it still goes on.
void GameTutorialHighlight::AnimateIn(std::function<void()> done) {
    fade_.Kill();
    if (!canvasGroup) {
        if (done)
            done();
        return;
    }
    canvasGroup->alpha = 0.0f;
    fade_ = eng::tween::Fade(*canvasGroup, 1.0f, FadeInTime);
    if (done)
        fade_.OnComplete(std::move(done));
}

void GameTutorialHighlight::AnimateOut(std::function<void()> done) {
    fade_.Kill();
    if (!canvasGroup) {
        if (done)
            done();
        return;
    }
    // Fades from the current alpha, so interrupting a fade-in causes no jump.
    fade_ = eng::tween::Fade(*canvasGroup, 0.0f, FadeOutTime);
    if (done)
        fade_.OnComplete(std::move(done));
}

void GameTutorialHighlight::ResetHighlight() {
    if (maskingShape)
        maskingShape->SetSizeDelta(eng::Vec2(0.0f));
}

void GameTutorialHighlight::StopAnimations() {
    fade_.Kill();
    sequence.Kill();
}

void GameTutorialHighlight::HighlightElement(eng::ui::RectTransform* target) {
    if (!target || !maskingShape)
        return;
    // Recorded before measuring, so Update sees the orientation as handled and does not start the
    // sequence anew each frame.
    lastElement = target;
    lastIsHorizontal = isHorizontal;
    sequence.Kill();

    eng::ui::RectTransform* parent = maskingShape->ParentRect();
    eng::Vec2 lo, hi;
    if (!parent || !TargetInParent(*target, *parent, lo, hi))
        return;
    // Centred anchors: the anchored position is measured from the parent's centre.
    const eng::Rect area = parent->GetRect();
    const eng::Vec2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    const eng::Vec2 pivot = target->Pivot();
    const eng::Vec2 size = hi - lo;
    // Finds the target's pivot point relative to the parent's centre. With a parent from 0 to 1000
    // the centre is 500; a target from 100 to 300 with pivot 0.5 gives 100 + 200 * 0.5 - 500 =
    // -300.
    const eng::Vec2 place = lo + size * pivot - centre;

    maskingShape->SetPivot(pivot);
    maskingShape->SetSizeDelta(eng::Vec2(0.0f));
    sequence = eng::tween::Sequence();
    sequence.Append(eng::tween::SizeDelta(*maskingShape, size, GrowTime))
        .Join(eng::tween::AnchorPos(*maskingShape, place, GrowTime));
}

void GameTutorialHighlight::EnableHighlight(bool enable) {
    if (maskingShape)
        maskingShape->gameObject().SetActive(enable);
}

void GameTutorialHighlight::OnEnable() {
    BaseApplication::OnOrientationUpdate.Add(this, &GameTutorialHighlight::OnOrientationUpdate);
    // Read afresh, because orientation events are not received while disabled.
    isHorizontal = BaseApplication::IsHorizontalOrientation();
    AnimateIn();
}

void GameTutorialHighlight::OnDisable() {
    BaseApplication::OnOrientationUpdate.Remove(this, &GameTutorialHighlight::OnOrientationUpdate);
    // Nothing may finish for a highlight that is no longer on screen.
    StopAnimations();
}

void GameTutorialHighlight::OnOrientationUpdate(bool horizontal) {
    isHorizontal = horizontal;
    // Each further change restarts the wait.
    horizontalChangeTime = OrientationSettleTime;
}

void GameTutorialHighlight::Update() {
    if (isHorizontal == lastIsHorizontal)
        return;
    if (horizontalChangeTime > 0.0f) {
        // The old cut-out would sit over the wrong place while the interface moves.
        sequence.Kill();
        ResetHighlight();
        horizontalChangeTime -= eng::Time::DeltaTime();
        return;
    }
    // HighlightElement also updates lastIsHorizontal, which ends this branch; with no element yet,
    // that is done directly.
    if (lastElement)
        HighlightElement(lastElement);
    else
        lastIsHorizontal = isHorizontal;
}

void GameTutorialHighlight::LateUpdate() {
    if (!outline || !maskingShape)
        return;
    const eng::Vec2 size = maskingShape->SizeDelta();
    // The shorter side decides, so a wide but still flat cut-out has no outline.
    const bool show = std::min(size.x, size.y) >= MinOutlineSize;
    if (outline->Enabled() != show)
        outline->SetEnabled(show);
}

}  // namespace Tutorial
