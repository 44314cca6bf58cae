#pragma once
// A value between a minimum and a maximum, set by dragging its handle (or pressing anywhere
// on its track) or with left/right navigation. The value changes, and listeners hear it,
// on every drag frame that moves it.

#include "engine/base/lifetime.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace eng::ui {

class RectTransform;

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;

    Direction direction = Direction::LeftToRight;
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);

    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }

    // The filled part grows from the start edge to the value; the handle sits at the value
    // inside its parent (the handle area).
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    RectTransform* FillRect() const;
    RectTransform* HandleRect() const;

    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnInitializePotentialDrag(PointerEvent& e) override;
    void OnMove(MoveEvent& e) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEvent& e);
    bool Horizontal() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    }
    bool Reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
    bool wholeNumbers_ = false;
    RectTransform* fill_ = nullptr;
    LifeHandle fillAlive_;
    RectTransform* handle_ = nullptr;
    LifeHandle handleAlive_;
    // Where in the handle the press landed, so the handle does not jump under the finger.
    Vec2 offset_{0.0f};
};

}  // namespace eng::ui
