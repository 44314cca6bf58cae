#pragma once
// The one input system: queues device events between frames and turns them into the frame's
// InputSnapshot. The SDL platform feeds it with HandleSdlEvent; tests feed it with the
// scripted calls below, which go through exactly the same queue.

#include <memory>
#include <string>
#include <vector>

#include "engine/input/action_map.h"
#include "engine/input/input_snapshot.h"
#include "engine/input/raw_input.h"
#include "engine/input/touch_tracker.h"

union SDL_Event;

namespace eng {

class SdlDevices;

class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The running instance (the latest one constructed and still alive), or nullptr.
    static InputSystem* Current();

    // Window size in SDL's coordinates and the drawable size in pixels; needed to turn SDL's
    // top-left window coordinates and normalised finger positions into screen pixels.
    void SetWindowMetrics(Int2 windowSize, Int2 pixelSize);
    Int2 PixelSize() const { return pixelSize_; }

    // SDL seam: the platform passes every event it polls.
    void HandleSdlEvent(const SDL_Event& event);

    void Post(const RawInput& event) { queue_.push_back(event); }

    // Builds this frame's snapshot from the queued events and evaluates the action maps.
    void BeginFrame();
    const InputSnapshot& Snapshot() const { return snapshot_; }

    // Action maps live as long as the system. "Gameplay" exists from the start with "Back"
    // bound to Escape, the system back key and the gamepad's east button.
    ActionMap& AddMap(const std::string& name);
    ActionMap* FindMap(const std::string& name);

    // Sets a pad's motors (0..1); stays on until changed. Unknown pads are ignored.
    void Rumble(int gamepadId, float low, float high);

    // Whether the snapshot reports a mouse and a keyboard (true on the desktop).
    void SetDevicesPresent(bool mouse, bool keyboard);

    // Every touch is always tracked with its phases; the switch is kept for callers that
    // ask for it, and only remembers the request.
    void SetExtendedTouchSupport(bool on) { extendedTouch_ = on; }
    bool ExtendedTouchSupport() const { return extendedTouch_; }

    // Scripted input, in screen pixels with y up. Touch fingers are any caller-chosen key.
    void InjectTouchDown(int finger, Vec2 position);
    void InjectTouchMove(int finger, Vec2 position);
    void InjectTouchUp(int finger, Vec2 position);
    void InjectTouchCancel(int finger);
    void InjectMouseMove(Vec2 position);
    void InjectMouseButton(MouseButton button, bool down);
    // Whole notches are 1.0; the snapshot reports 120 per notch.
    void InjectWheel(float notches);
    void InjectKey(Key key, bool down);
    void InjectGamepadAdded(int id, std::string name, GamepadFamily family,
                            std::string product = {});
    void InjectGamepadRemoved(int id);
    void InjectGamepadButton(int id, GamepadButton button, bool down);
    void InjectGamepadAxis(int id, GamepadAxis axis, float value);

private:
    struct PadRecord {
        GamepadState state;
        std::uint64_t lastUse = 0;
    };
    static void Press(ButtonState& s, bool down);
    void Apply(const RawInput& e);
    PadRecord* FindPad(int id);

    std::vector<RawInput> queue_;
    InputSnapshot snapshot_;
    TouchTracker touches_;
    Vec2 mousePosition_{0.0f};
    Vec2 lastFrameMouse_{0.0f};
    std::vector<PadRecord> pads_;
    std::uint64_t useCounter_ = 0;
    std::vector<std::unique_ptr<ActionMap>> maps_;
    Int2 windowSize_{0, 0};
    Int2 pixelSize_{0, 0};
    bool hasMouse_ = true;
    bool hasKeyboard_ = true;
    bool extendedTouch_ = false;
    std::unique_ptr<SdlDevices> sdl_;
    InputSystem* previous_ = nullptr;
};

}  // namespace eng
