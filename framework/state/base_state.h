#pragma once
// An application state: one screen of the game, a plain object that lives for the whole run
// and owns one view under an interface canvas. The state machine calls the virtual slots;
// every default does nothing. BaseViewState<TView> adds the typed view and its creation.

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/core/scene_object.h"
#include "framework/state/game_base_view.h"

namespace eng {
class Camera;
}

namespace eng::ui {
class Button;
class RectTransform;
class Slider;
class Toggle;
}  // namespace eng::ui

namespace Vornhelm::State {

class BaseState {
public:
    BaseState() = default;
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;
    virtual ~BaseState();

    // The view once created and still in the scene; null before.
    UI::GameBaseView* View() const { return viewAlive_ ? view_ : nullptr; }

    // A popup covers the previous state instead of replacing it. No state of the game is one.
    bool isPopup = false;

    // Slots, in the order the state machine knows them.
    virtual void SetControllerButtons() {}
    virtual void OnStateStart() {}
    virtual void OnStateEnter() {}
    virtual void OnStateLeave() {}
    virtual void OnHideState() {}
    virtual void OnViewState() {}
    virtual void OnAndroidBackButton() {}
    virtual void OnBack() {}
    virtual void UpdateState() {}
    virtual void LateUpdateState() {}
    virtual void FixedUpdateState() {}
    virtual void OnApplicationPause(bool pause) { (void)pause; }

    // The application's change of state, always hiding the previous one.
    template <typename T>
    T* ChangeApplicationState() {
        return dynamic_cast<T*>(ChangeApplicationStateTo(typeid(T)));
    }

    // Loads the template "Views/" + name, places it under the canvas its isOverlay flag picks
    // (as the canvas's second child unless last) and returns its component T. Null, logged,
    // when there is no such template or it has no T.
    template <typename T>
    T* InitializeView(const std::string& name, bool last) {
        eng::SceneObject* made = PlaceView(name, last);
        return made ? ComponentOf<T>(*made, name) : nullptr;
    }

    // A binding replaces every listener the control had, so binding twice never doubles it.
    static void BindButtonEvent(eng::ui::Button* button, std::function<void()> action);
    static void BindSliderEvent(eng::ui::Slider* slider, std::function<void(float)> action);
    static void BindToggleEvent(eng::ui::Toggle* toggle, std::function<void(bool)> action);

    // A click that plays the button feedback and enters state T (then runs extraLogic).
    // Bound while an animation plays (anyAnimationPlaying), the click does nothing at all.
    template <typename T>
    void BindButtonEventToChangeState(eng::ui::Button* button, bool anyAnimationPlaying,
                                      std::function<void()> extraLogic = {}) {
        BindChangeState(button, anyAnimationPlaying, typeid(T), std::move(extraLogic));
    }

    // The feedback of a button press: the Button sound at level 0.5, then a soft vibration.
    void ButtonEffect(bool alternative = false);

    // Makes the object the interface selection unless it already is (logged first).
    void SetDefaultControllerButton(eng::SceneObject* defaultButton);
    eng::SceneObject* GetSelectedButton() const;
    // Puts the view just before its parent's last child.
    void SetLastSibling(UI::GameBaseView* view);
    // A screen point in the rect's local plane, through the camera or, without one, by the
    // rect's inverse transform.
    eng::Vec2 GetLocalPosition(eng::ui::RectTransform& rect, eng::Vec2 screen,
                               const eng::Camera* camera) const;

protected:
    void SetView(UI::GameBaseView* view);

private:
    template <typename T>
    static T* ComponentOf(eng::SceneObject& made, const std::string& name);
    static void ReportMissingComponent(const std::string& name);

    BaseState* ChangeApplicationStateTo(std::type_index type);
    eng::SceneObject* PlaceView(const std::string& name, bool last);
    void BindChangeState(eng::ui::Button* button, bool anyAnimationPlaying, std::type_index type,
                         std::function<void()> extraLogic);
    void OnControllerConnection(bool connected);

    UI::GameBaseView* view_ = nullptr;
    eng::LifeHandle viewAlive_;
    bool subscribedToControllers_ = false;
};

template <typename T>
T* BaseState::ComponentOf(eng::SceneObject& made, const std::string& name) {
    T* component = made.GetComponent<T>();
    if (!component)
        ReportMissingComponent(name);
    return component;
}

// A state bound to its own view type. The view's template is "Views/" + the view type's
// name (ViewName).
template <typename TView>
class BaseViewState : public BaseState {
    static_assert(std::is_base_of_v<UI::GameBaseView, TView>, "views derive from GameBaseView");

public:
    TView* View() const { return dynamic_cast<TView*>(BaseState::View()); }

    // Creates the view (called by OnStateEnter while there is none).
    TView* SetupView() {
        TView* view = InitializeView<TView>(std::string(TView::ViewName()), false);
        SetView(view);
        return view;
    }
};

}  // namespace Vornhelm::State
