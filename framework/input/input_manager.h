#pragma once
// Board input while a game runs: finger pans and pinches, mouse presses and wheel zoom, key
// turns and Escape, and taps that act on the board. Also the ground ray for dragging cards,
// the interface hit test, and the any-input test of the launch cover. Main thread only.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/ray.h"
#include "framework/input/controller_input_part.h"
#include "framework/input/keyboard_input_manager.h"
#include "framework/input/screen_touch.h"
#include "framework/input/touch_input_manager.h"

namespace eng {
class Camera;
class SceneObject;
}  // namespace eng

namespace Vornhelm::State {
class BaseState;
}

namespace Vornhelm::Input {

class CardPlacer;
class InputBoard;
class InputCamera;

class InputManager {
public:
    // Screen pixels a finger must travel from where it went down before it pans.
    static constexpr float DragThreshold = 20.0f;

    InputManager() = default;
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // Makes each of the touch, keyboard and gamepad parts that is not set yet.
    void Initialize();

    Vornhelm::Input::TouchInputManager* TouchInputManager() const { return touch_.get(); }
    Vornhelm::Input::KeyboardInputManager* KeyboardInputManager() const { return keyboard_.get(); }
    ControllerInputPart* ControllerInputManager() const { return controller_.get(); }
    void SetControllerInputManager(std::unique_ptr<ControllerInputPart> part) {
        controller_ = std::move(part);
    }

    // What the input acts on. The game sets these once its board, camera and running state
    // exist; they must outlive their use here (or be set back to null). Unset ones are
    // skipped. Escape goes to the application's current state, and the ground ray comes
    // from the application's last main camera.
    void SetBoard(InputBoard* board) { board_ = board; }
    void SetCamera(InputCamera* camera) { camera_ = camera; }
    void SetCardPlacer(CardPlacer* placer) { cardPlacer_ = placer; }
    // When set, Update and AnyInput do nothing.
    bool DisableInput = false;

    // One frame of board input: touches, then the gamepad, then mouse and keys.
    void Update();
    // Forgets the press, pan and pinch under way, so that nothing begun before reaches the
    // board: the game calls it whenever board input starts or stops being read.
    void CancelPress();
    // The gamepad presence watch; every frame of the application.
    void CheckControllers();
    // Any touch, key press or left or right mouse-button release this frame.
    bool AnyInput();

    // Whether anything of the interface lies under the screen point.
    static bool IsPointerOverUIObject(eng::Vec2 screenPosition);
    // The point of the ground plane y = 0 under a screen point: (false, 0) when the ray runs
    // parallel to the ground, meets it behind the camera, or there is no camera.
    std::pair<bool, eng::Vec3> TraceGround(eng::Vec3 screenPosition) const;

    void UpdateTouch();
    void UpdateKeyboardMouse();
    void UpdateController();

    void CursorDown(eng::Vec2 position);
    void CursorDragged(eng::Vec2 position);
    void CursorUp(eng::Vec2 position);

    eng::Vec3 CurrentCursorPosition();
    eng::Vec3 CurrentTouchPosition() const;
    // Kept for the interface the game was built against: they never hit anything.
    std::pair<bool, eng::Vec3> TraceInputPosition(eng::Vec3 screenPosition) const;
    std::pair<bool, eng::SceneObject*> TraceInputGameObject(eng::Vec3 screenPosition) const;
    void DebugKeyboard() {}

    // The touch list of the latest update.
    const std::vector<ScreenTouch>& Touches() const { return touches_ ? *touches_ : kNoTouches; }
    bool Dragging() const { return dragging_; }
    bool Zooming() const { return zooming_; }
    int FingerDragIndex() const { return fingerDragIndex_; }

private:
    bool PowerUpArmed() const;
    void Pan(eng::Vec2 screenDelta);
    void Zoom(float step);
    State::BaseState* CurrentState() const;
    const eng::Camera* MainCamera() const;

    std::unique_ptr<Vornhelm::Input::TouchInputManager> touch_;
    std::unique_ptr<Vornhelm::Input::KeyboardInputManager> keyboard_;
    std::unique_ptr<ControllerInputPart> controller_;

    InputBoard* board_ = nullptr;
    InputCamera* camera_ = nullptr;
    CardPlacer* cardPlacer_ = nullptr;

    // The ground: straight up through the origin.
    eng::Plane planeZero_{eng::kUp, eng::Vec3(0.0f)};
    static inline const std::vector<ScreenTouch> kNoTouches{};
    const std::vector<ScreenTouch>* touches_ = nullptr;
    eng::Vec2 cursorStartPosition_{0.0f};
    eng::Vec2 cursorPosition_{0.0f};
    bool dragging_ = false;
    // Two fingers were seen since the screen was last free of touches.
    bool zooming_ = false;
    int fingerDragIndex_ = -1;
    float previousDistance_ = 0.0f;
    // previousDistance_ was taken with both fingers of this pinch on the board.
    bool pinchMeasured_ = false;
    // Only a press that began on the board ends in a tap or drags over it: a release whose
    // press began on the interface (a card, a button) or before board input was read is
    // never a board tap. The mouse's press, and the finger whose press the board saw.
    bool mousePressOnBoard_ = false;
    std::optional<int> touchPressOnBoard_;
};

}  // namespace Vornhelm::Input
