#pragma once
// Base of every screen view: a component under one of the two interface canvases whose own
// canvas group is its opacity. Showing fades it in (1 s, after an optional delay), hiding
// fades it out (0.1 s) and then switches the object off.

#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace eng::ui {
class CanvasGroup;
}

namespace Vornhelm::UI {

class GameBaseView : public eng::Component {
public:
    // Found on the view's own object on creation.
    eng::ui::CanvasGroup* canvas = nullptr;
    // Places the view under the screen-space canvas when set, else under the overlay canvas.
    bool isOverlay = false;
    bool animateIn = true;

    bool ViewShowing() const { return viewShowing_; }

    virtual void OnViewShow(float delay = 0.0f);
    virtual void OnViewHide();
    // The game's views switch their buttons on and off here.
    virtual void ButtonInteractable(bool interactable) { (void)interactable; }

    eng::Tween animationIn;
    eng::Tween animationOut;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float Alpha() const;
    void SetAlpha(float alpha);

    eng::LifeHandle canvasAlive_;
    bool viewShowing_ = false;
};

}  // namespace Vornhelm::UI
