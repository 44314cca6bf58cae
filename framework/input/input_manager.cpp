/*
 * Turns touches, mouse and keys into camera pans and zooms, board taps and turns, and back steps.
 * Touch and mouse both feed CursorDown, CursorDragged and CursorUp, which share one cursor
 * position, start position and drag flag. These send pans to the camera and power-up moves and
 * taps to the board, whose answer decides whether a tap goes on to the card placer. Touch and
 * mouse each keep their own mark that a press began on the board, and drags and releases without
 * it are dropped. A pan also needs fingerDragIndex_, which only touch sets.
 */
#include "framework/input/input_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/input/devices.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "framework/application/base_application.h"
#include "framework/input/card_placer.h"
#include "framework/input/controller_input_manager.h"
#include "framework/input/input_board.h"
#include "framework/input/input_camera.h"
#include "framework/options/global_options.h"
#include "framework/state/base_state.h"

namespace Vornhelm::Input {

using Enum::InputState;
using Enum::ScreenTouchState;

void InputManager::Initialize() {
    if (!touch_)
        touch_ = std::make_unique<Vornhelm::Input::TouchInputManager>();
    if (!keyboard_)
        keyboard_ = std::make_unique<Vornhelm::Input::KeyboardInputManager>();
    // A gamepad part handed over earlier through SetControllerInputManager is kept.
    if (!controller_)
        controller_ = std::make_unique<Vornhelm::Input::ControllerInputManager>();
}

void InputManager::Update() {
    // A disabled frame leaves the press, pan and pinch state as it was; clearing it is the job of
    // CancelPress.
    if (DisableInput)
        return;
    UpdateTouch();
    UpdateController();
    UpdateKeyboardMouse();
}

// A single finger or mouse button still held afterwards can neither drag nor tap, because only a
// new press sets the on-board marks again.
void InputManager::CancelPress() {
    dragging_ = false;
    zooming_ = false;
    pinchMeasured_ = false;
    fingerDragIndex_ = -1;
    mousePressOnBoard_ = false;
    touchPressOnBoard_.reset();
}

// Does not look at DisableInput, so the presence watch goes on while board input is off.
void InputManager::CheckControllers() {
    if (controller_)
        controller_->Update();
}

void InputManager::UpdateController() {
    if (controller_)
        controller_->UpdateController();
}

bool InputManager::AnyInput() {
    if (DisableInput)
        return false;
    if (touch_) {
        // Refreshes the touch list itself, so the answer does not depend on Update having run this
        // frame.
        touches_ = &touch_->Update();
        if (!touches_->empty())
            return true;
    }
    return keyboard_ && keyboard_->CheckAnyKey();
}

bool InputManager::IsPointerOverUIObject(eng::Vec2 screenPosition) {
    const eng::ui::EventSystem* events = eng::ui::EventSystem::Current();
    return events && !events->RaycastAll(screenPosition).empty();
}

std::pair<bool, eng::Vec3> InputManager::TraceGround(eng::Vec3 screenPosition) const {
    const eng::Camera* camera = MainCamera();
    if (!camera)
        return {false, eng::Vec3(0.0f)};
    eng::Ray ray = camera->ScreenPointToRay(eng::Vec2(screenPosition));
    float enter = 0.0f;
    if (!planeZero_.Raycast(ray, enter))
        return {false, eng::Vec3(0.0f)};
    return {true, ray.GetPoint(enter)};
}

void InputManager::UpdateTouch() {
    if (!touch_)
        return;
    touches_ = &touch_->Update();
    const std::vector<ScreenTouch>& touches = *touches_;

    // A third finger breaks the pinch just as a lifted one does; the next frame with two fingers
    // measures afresh.
    if (touches.size() != 2)
        pinchMeasured_ = false;
    if (touches.size() == 2) {
        dragging_ = false;
        // Stays set when one finger lifts, so the finger left over neither pans nor ends in a tap.
        zooming_ = true;
        const ScreenTouch& a = touches[0];
        const ScreenTouch& b = touches[1];
        if (IsPointerOverUIObject(a.screenPosition) || IsPointerOverUIObject(b.screenPosition)) {
            pinchMeasured_ = false;
            return;
        }
        float distance = glm::distance(a.screenPosition, b.screenPosition);
        // The first frame with both fingers on the board only measures: a distance from
        // before, or from over the interface, would zoom by the whole way they moved since.
        if (a.phase == ScreenTouchState::Began || b.phase == ScreenTouchState::Began ||
            !pinchMeasured_) {
            previousDistance_ = distance;
            pinchMeasured_ = true;
            return;
        }
        // Distances of 300 and then 340 pixels give a step of 0.4, and a jump of 250 pixels is
        // capped at 1. Half a pixel gives 0.005, which is below the cutoff and does not zoom.
        float step = std::clamp((distance - previousDistance_) * 0.01f, -1.0f, 1.0f);
        if (std::fabs(step) >= 0.01f)
            Zoom(step);
        previousDistance_ = distance;
        return;
    }

    if (touches.size() == 1) {
        // After a pinch the remaining finger is ignored until the screen is free again.
        if (zooming_)
            return;
        const ScreenTouch& t = touches[0];
        if (IsPointerOverUIObject(t.screenPosition))
            return;
        // An empty mark equals no id, so a finger that went down on the interface and slid onto
        // the board gets false here.
        const bool pressedOnBoard = touchPressOnBoard_ == t.touchID;
        switch (t.phase) {
            case ScreenTouchState::Began:
                CursorDown(t.screenPosition);
                touchPressOnBoard_ = t.touchID;
                if (fingerDragIndex_ == -1)
                    fingerDragIndex_ = t.index;
                break;
            case ScreenTouchState::Moved:
            case ScreenTouchState::Stationary:
                if (pressedOnBoard)
                    CursorDragged(t.screenPosition);
                break;
            case ScreenTouchState::Ended:
                if (pressedOnBoard)
                    CursorUp(t.screenPosition);
                touchPressOnBoard_.reset();
                fingerDragIndex_ = -1;
                break;
            case ScreenTouchState::Canceled:
            case ScreenTouchState::None:
                break;
        }
        return;
    }

    if (touches.empty()) {
        // Lets a single finger act again after a pinch. The resets below also cover a finger
        // lifted over the interface, whose Ended phase never reaches the switch.
        zooming_ = false;
        fingerDragIndex_ = -1;
        touchPressOnBoard_.reset();
    }
}

void InputManager::UpdateKeyboardMouse() {
    if (!keyboard_)
        return;
    Vornhelm::Input::KeyboardInputManager& keys = *keyboard_;

    // Without a mouse this is minus infinity, but the buttons then read false, so no cursor call
    // receives it.
    eng::Vec2 mouse(keys.GetMousePosition(false));
    // A mouse press never pans: only a touch sets fingerDragIndex, and a frame without
    // touches has already put it back to -1.
    const bool down = keys.GetMouseLeftButton(InputState::Down);
    const bool held = keys.GetMouseLeftButton(InputState::Pressed);
    const bool up = keys.GetMouseLeftButton(InputState::Up);
    if (!IsPointerOverUIObject(mouse)) {
        if (down) {
            CursorDown(mouse);
            mousePressOnBoard_ = true;
        } else if (held && mousePressOnBoard_) {
            CursorDragged(mouse);
        }
        // Tested after the press, so a press and release reported in the same frame still make a
        // tap.
        if (up && mousePressOnBoard_)
            CursorUp(mouse);
    }
    // A release ends the press wherever it happens, and so does a button found up.
    if (up || (!down && !held))
        mousePressOnBoard_ = false;

    if (keys.CheckInput(eng::Key::Escape, InputState::Up)) {
        if (State::BaseState* state = CurrentState())
            state->OnBack();
    }
    // Every held frame starts a further turn; the board adds overlapping turns up.
    if (keys.CheckInput(eng::Key::D, InputState::Pressed) && board_)
        board_->RotateBoardTween(45.0f, 0.5f);
    if (keys.CheckInput(eng::Key::A, InputState::Pressed) && board_)
        board_->RotateBoardTween(-45.0f, 0.5f);

    // Outside the interface test above, so the wheel zooms wherever the pointer is.
    float wheel = keys.GetScrollWheel();
    if (std::fabs(wheel) >= 0.01f)
        Zoom(wheel);
}

void InputManager::CursorDown(eng::Vec2 position) {
    cursorPosition_ = position;
    cursorStartPosition_ = position;
    bool armed = PowerUpArmed();
    auto [hit, point] = TraceGround(eng::Vec3(position, 0.0f));
    if (!hit)
        return;
    // PowerUpArmed is true only when a board is set, so board_ needs no null test here or in
    // CursorDragged.
    if (armed)
        board_->OnGridMovePosition(point);
}

void InputManager::CursorDragged(eng::Vec2 position) {
    bool armed = PowerUpArmed();
    if (fingerDragIndex_ != -1 && glm::distance(cursorStartPosition_, position) > DragThreshold &&
        !dragging_ && !armed) {
        // Only this frame's step moves the camera: the travel up to the threshold is dropped.
        dragging_ = true;
        Pan(position - cursorPosition_);
    } else if (dragging_) {
        // A pan under way skips the threshold, so it goes on even when the finger returns close to
        // its start.
        Pan(position - cursorPosition_);
    }
    // Updated below the threshold too, and only after Pan has used the old value. A finger going
    // from x = 100 through 112 and 119 to 125 starts its pan with 6 pixels, not 25.
    cursorPosition_ = position;
    if (armed) {
        auto [hit, point] = TraceGround(eng::Vec3(position, 0.0f));
        if (hit)
            board_->OnGridMovePosition(point);
    }
}

void InputManager::CursorUp(eng::Vec2 position) {
    auto [hit, point] = TraceGround(eng::Vec3(position, 0.0f));
    // The order of the tests matters: the board is told of a tap before the ClickCards option is
    // read, so switching the option off stops the card placement but not the board's own reaction.
    if (hit && !dragging_ && board_ && board_->OnGridPosition(point) &&
        Options::GlobalOptions::GetBool(Options::Enums::OptionsType::ClickCards) && cardPlacer_) {
        cardPlacer_->PlaceNextCard(point);
    }
    // Cleared only after the test above, which must still know that this press was a pan.
    dragging_ = false;
}

// Not const, because GetMousePosition(false) also stores the position that HasMouseMoved compares
// with next.
eng::Vec3 InputManager::CurrentCursorPosition() {
    return keyboard_ ? keyboard_->GetMousePosition(false) : eng::Vec3(0.0f);
}

eng::Vec3 InputManager::CurrentTouchPosition() const {
    return touch_ ? touch_->LastScreenPosition() : eng::Vec3(0.0f);
}

std::pair<bool, eng::Vec3> InputManager::TraceInputPosition(eng::Vec3) const {
    return {false, eng::Vec3(-1.0f)};
}

std::pair<bool, eng::SceneObject*> InputManager::TraceInputGameObject(eng::Vec3) const {
    return {false, nullptr};
}

bool InputManager::PowerUpArmed() const {
    return board_ && board_->HasArmedPowerUp();
}

void InputManager::Pan(eng::Vec2 screenDelta) {
    if (camera_)
        camera_->CameraMoveScreenDelta(screenDelta, board_);
}

void InputManager::Zoom(float step) {
    if (camera_)
        camera_->CameraZoom(step);
}

// Looked up on each use, as the camera is below, so a change of state takes effect at once.
State::BaseState* InputManager::CurrentState() const {
    BaseApplication* app = BaseApplication::Current();
    return app ? app->CurrentState() : nullptr;
}

const eng::Camera* InputManager::MainCamera() const {
    BaseApplication* app = BaseApplication::Current();
    return app ? app->LastMainCamera() : nullptr;
}

}  // namespace Vornhelm::Input
