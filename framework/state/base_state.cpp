/*
 * Implements what the screens share: placing a view under a canvas, binding controls, button
 * feedback and interface selection. Creating a view goes through PlaceView, which also hooks the
 * state to controller connections, and SetView then stores the view with its life handle, so
 * View() gives null once the view has gone. Clicks bound by BindChangeState lead back through the
 * application to its state change. The application, its canvases and the event system are looked
 * up at each use and may be absent.
 */
#include "framework/state/base_state.h"

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/application/game_application.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/input/controller_input_manager.h"

namespace Vornhelm::State {

namespace {

using Managers::GameApplication;

constexpr const char* kViewFolder = "Views/";

eng::ui::EventSystem* Events() {
    return eng::ui::EventSystem::Current();
}

}  // namespace

BaseState::~BaseState() {
    // States live for the whole run; one that goes away must not be called afterwards.
    if (subscribedToControllers_) {
        // The pair of object and method must match the one given to Add in PlaceView. A state that
        // never placed a view has nothing to remove.
        Input::ControllerInputManager::OnControllerConnectionUpdate.Remove(
            this, &BaseState::OnControllerConnection);
    }
}

void BaseState::SetView(UI::GameBaseView* view) {
    view_ = view;
    // The handle is taken together with the pointer, and a null view gets an empty handle, so a
    // failed SetupView leaves View() null.
    viewAlive_ = view ? view->Handle() : eng::LifeHandle{};
}

BaseState* BaseState::ChangeApplicationStateTo(std::type_index type) {
    GameApplication* app = GameApplication::Instance();
    return app ? app->ChangeApplicationState(type, true) : nullptr;
}

// Connecting lets the state choose its selected button; disconnecting leaves the selection as it
// is.
void BaseState::OnControllerConnection(bool connected) {
    if (connected)
        SetControllerButtons();
}

void BaseState::ReportMissingComponent(const std::string& name) {
    eng::log::Error("The view template {0}{1} has no component of its view's type", kViewFolder,
                    name);
}

eng::SceneObject* BaseState::PlaceView(const std::string& name, bool last) {
    // Views can be placed repeatedly, so the flag keeps the handler from being added twice.
    // Because this comes before the canvas check, a state is subscribed even when its placement
    // fails.
    if (!subscribedToControllers_) {
        subscribedToControllers_ = true;
        Input::ControllerInputManager::OnControllerConnectionUpdate.Add(
            this, &BaseState::OnControllerConnection);
    }
    GameApplication* app = GameApplication::Instance();
    eng::ui::Canvas* overlay = app ? app->canvasOverlay : nullptr;
    eng::ui::Canvas* screenSpace = app ? app->canvasScreenSpace : nullptr;
    if (!overlay || !screenSpace) {
        eng::log::Error("No interface canvas to place the view {0} under", name);
        return nullptr;
    }
    // The copy starts under the overlay canvas, and stays there when it has no GameBaseView to
    // read the flag from; InitializeView then looks for the requested component on it.
    eng::SceneObject* made = eng::Instantiate(kViewFolder + name, &overlay->gameObject());
    if (!made)
        return nullptr;
    // The template's own flag picks the canvas; it can only be read from the copy.
    auto* view = made->GetComponent<UI::GameBaseView>();
    if (view && view->isOverlay)
        made->SetParent(&screenSpace->gameObject(), false);
    if (!last)
        made->SetSiblingIndex(1);
    return made;
}

void BaseState::BindButtonEvent(eng::ui::Button* button, std::function<void()> action) {
    if (!button)
        return;
    // Clearing comes first, so even listeners added elsewhere are dropped. An empty action must
    // not be passed, since calling an empty std::function throws.
    button->onClick.RemoveAll();
    button->onClick.Add(std::move(action));
}

void BaseState::BindSliderEvent(eng::ui::Slider* slider, std::function<void(float)> action) {
    if (!slider)
        return;
    slider->onValueChanged.RemoveAll();
    slider->onValueChanged.Add(std::move(action));
}

void BaseState::BindToggleEvent(eng::ui::Toggle* toggle, std::function<void(bool)> action) {
    if (!toggle)
        return;
    toggle->onValueChanged.RemoveAll();
    toggle->onValueChanged.Add(std::move(action));
}

void BaseState::BindChangeState(eng::ui::Button* button, bool anyAnimationPlaying,
                                std::type_index type, std::function<void()> extraLogic) {
    if (!button)
        return;
    button->onClick.RemoveAll();
    // The flag is copied when the button is bound: a button bound with true ignores clicks until
    // it is bound again with false, even after the animation has ended. The closure also holds
    // this state's address, so the state must outlive the binding.
    button->onClick.Add([this, anyAnimationPlaying, type, extra = std::move(extraLogic)] {
        if (anyAnimationPlaying)
            return;
        ButtonEffect(false);
        if (GameApplication* app = GameApplication::Instance())
            app->ChangeApplicationState(type, true);
        // Runs after the change call has returned, whether or not that call entered a state, and
        // also when there is no application. The test is needed because extraLogic is empty by
        // default.
        if (extra)
            extra();
    });
}

void BaseState::ButtonEffect(bool alternative) {
    (void)alternative;
    Audio::GameAudioManager::PlaySfx(Audio::Enums::AudioClipType::Button, 0.5f, 0.0f, false);
    if (GameApplication* app = GameApplication::Instance())
        app->VibrateSoft();
}

void BaseState::SetDefaultControllerButton(eng::SceneObject* defaultButton) {
    eng::log::Info("{0} ControllerInputManager.connected: {1}",
                   defaultButton ? defaultButton->Name() : std::string(),
                   Input::ControllerInputManager::connected);
    eng::ui::EventSystem* events = Events();
    // Comparing first avoids selecting the same object again. A null argument is passed on when
    // something else is selected.
    if (events && events->CurrentSelected() != defaultButton)
        events->SetSelected(defaultButton);
}

eng::SceneObject* BaseState::GetSelectedButton() const {
    eng::ui::EventSystem* events = Events();
    return events ? events->CurrentSelected() : nullptr;
}

void BaseState::SetLastSibling(UI::GameBaseView* view) {
    if (!view)
        return;
    eng::SceneObject& object = view->gameObject();
    eng::SceneObject* parent = object.Parent();
    // A view without a parent is ordered among the scene's roots instead. With five siblings,
    // count - 2 is 3, one place before the last index, 4.
    int count = parent ? parent->ChildCount() : object.scene().RootCount();
    object.SetSiblingIndex(count - 2);
}

eng::Vec2 BaseState::GetLocalPosition(eng::ui::RectTransform& rect, eng::Vec2 screen,
                                      const eng::Camera* camera) const {
    if (camera) {
        // Starting at zero gives the rect's origin if the conversion writes nothing.
        eng::Vec2 local(0.0f);
        rect.ScreenPointToLocal(screen, local, camera);
        return local;
    }
    // Without a camera the screen point is taken as a world position at z = 0, which fits a canvas
    // whose world units are screen pixels.
    eng::Vec3 local = rect.transform().InverseTransformPoint(eng::Vec3(screen, 0.0f));
    return {local.x, local.y};
}

}  // namespace Vornhelm::State
