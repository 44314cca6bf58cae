/*
 * Turns queued RawInput events into one InputSnapshot per frame. Post only appends, so an event
 * has no effect until BeginFrame clears the last frame's edges, runs Apply on the queue in arrival
 * order, and copies touches, mouse position and pads into the snapshot. Action maps are evaluated
 * last, against the finished snapshot. Pads are kept in pads_ and the snapshot holds copies of
 * them, while mouse buttons and keys live in the snapshot itself and carry over between frames.
 */
#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/input/sdl_devices.h"

namespace eng {

namespace {
InputSystem* gCurrent = nullptr;
}

InputSystem* InputSystem::Current() {
    return gCurrent;
}

// Becomes the current instance and remembers the one it replaces, so destroying instances in
// reverse order brings the earlier one back.
InputSystem::InputSystem() : previous_(gCurrent) {
    gCurrent = this;
    ActionMap& gameplay = AddMap("Gameplay");
    gameplay.Add("Back").Bind(Key::Escape).Bind(Key::Back).Bind(GamepadButton::East);
}

InputSystem::~InputSystem() {
    if (gCurrent == this)
        gCurrent = previous_;
}

// HandleSdlEvent reads these when it translates an event, so positions already in the queue keep
// the scale they were given.
void InputSystem::SetWindowMetrics(Int2 windowSize, Int2 pixelSize) {
    windowSize_ = windowSize;
    pixelSize_ = pixelSize;
}

// Reaches the snapshot at the next BeginFrame. It sets only the two flags: mouse and key events
// are applied whatever their value.
void InputSystem::SetDevicesPresent(bool mouse, bool keyboard) {
    hasMouse_ = mouse;
    hasKeyboard_ = keyboard;
}

// Edges are set only when the held state really changes, so a second press or a stray release does
// nothing. Press then release within one frame leaves down = true, held = false, up = true.
void InputSystem::Press(ButtonState& s, bool down) {
    if (down) {
        if (!s.held)
            s.down = true;
        s.held = true;
    } else {
        if (s.held)
            s.up = true;
        s.held = false;
    }
}

// The pointer goes into pads_, so it is good only until a pad is added or removed.
InputSystem::PadRecord* InputSystem::FindPad(int id) {
    for (auto& p : pads_) {
        if (p.state.id == id)
            return &p;
    }
    return nullptr;
}

void InputSystem::Apply(const RawInput& e) {
    using T = RawInput::Type;
    InputSnapshot& s = snapshot_;
    switch (e.type) {
        case T::TouchDown:
            touches_.Down(e.device, e.position);
            break;
        case T::TouchMove:
            touches_.Move(e.device, e.position);
            break;
        case T::TouchUp:
            touches_.Up(e.device, e.position);
            break;
        case T::TouchCancel:
            touches_.Cancel(e.device);
            break;
        case T::MouseMove:
            // Only the latest position is kept; BeginFrame works out the delta, so several moves
            // in one frame add up to one.
            mousePosition_ = e.position;
            break;
        case T::MouseButtonDown:
        case T::MouseButtonUp:
            Press(s.mouseButtons[static_cast<int>(e.mouseButton)], e.type == T::MouseButtonDown);
            break;
        case T::MouseWheel:
            // Wheel events add up within a frame: two of 120 give 240.
            s.wheel += e.position;
            break;
        case T::KeyDown:
            // Set before the Unknown test, so a key without a name still counts as a key press.
            s.anyKeyDown = true;
            if (e.key != Key::Unknown)
                Press(s.keys[static_cast<int>(e.key)], true);
            break;
        case T::KeyUp:
            if (e.key != Key::Unknown)
                Press(s.keys[static_cast<int>(e.key)], false);
            break;
        case T::GamepadAdded: {
            int id = static_cast<int>(e.device);
            // A pad reported twice keeps its first record and causes no second change entry.
            if (FindPad(id))
                break;
            PadRecord p;
            p.state.id = id;
            p.state.name = e.name;
            p.state.product = e.product;
            p.state.family = e.family;
            // Counts from 1, so a newly added pad has the highest value and becomes the current
            // one.
            p.lastUse = ++useCounter_;
            pads_.push_back(std::move(p));
            s.gamepadChanges.push_back({id, true});
            // p has been moved from by now, so the log reads the event instead.
            log::Info("Gamepad connected: {0} ({1})", e.name, id);
            break;
        }
        case T::GamepadRemoved: {
            int id = static_cast<int>(e.device);
            auto it = std::find_if(pads_.begin(), pads_.end(),
                                   [id](const PadRecord& p) { return p.state.id == id; });
            if (it == pads_.end())
                break;
            // Logged before the erase, which invalidates the iterator.
            log::Info("Gamepad disconnected: {0} ({1})", it->state.name, id);
            pads_.erase(it);
            s.gamepadChanges.push_back({id, false});
            break;
        }
        case T::GamepadButtonDown:
        case T::GamepadButtonUp:
            if (PadRecord* p = FindPad(static_cast<int>(e.device))) {
                Press(p->state.buttons[static_cast<int>(e.padButton)],
                      e.type == T::GamepadButtonDown);
                // A release counts as use just like a press.
                p->lastUse = ++useCounter_;
            }
            break;
        case T::GamepadAxisMotion:
            if (PadRecord* p = FindPad(static_cast<int>(e.device))) {
                // Scripted values can be any size, and SDL's lowest stick value lands slightly
                // past -1.
                float v = std::clamp(e.value, -1.0f, 1.0f);
                p->state.axes[static_cast<int>(e.padAxis)] = v;
                // Resting sticks drift a little; only real movement makes a pad current.
                if (std::abs(v) > 0.3f)
                    p->lastUse = ++useCounter_;
            }
            break;
        case T::FocusLost:
            for (auto& k : s.keys)
                Press(k, false);
            touches_.CancelAll();
            break;
    }
}

void InputSystem::BeginFrame() {
    InputSnapshot& s = snapshot_;
    ++s.frame;
    // Edges belong to one frame only; held state carries over.
    auto clearEdges = [](auto& buttons) {
        for (auto& b : buttons)
            b.down = b.up = false;
    };
    clearEdges(s.mouseButtons);
    clearEdges(s.keys);
    // Cleared in pads_, not in the snapshot, whose pad list is rebuilt from these records below.
    for (auto& p : pads_)
        clearEdges(p.state.buttons);
    s.wheel = Vec2(0.0f);
    s.anyKeyDown = false;
    s.gamepadChanges.clear();

    for (const RawInput& e : queue_)
        Apply(e);
    queue_.clear();

    touches_.BuildFrame(s.touches);
    s.hasMouse = hasMouse_;
    s.hasKeyboard = hasKeyboard_;
    // Must come before lastFrameMouse_ is overwritten: from x = 100 to x = 130 the delta is 30,
    // and with no movement it is 0.
    s.mouseDelta = mousePosition_ - lastFrameMouse_;
    s.mousePosition = lastFrameMouse_ = mousePosition_;

    s.gamepads.clear();
    s.currentGamepad = -1;
    // lastUse is at least 1, so the first pad always beats this. currentGamepad is an index into
    // gamepads, not a device id: lastUse values 5, 9, 7 give index 1.
    std::uint64_t best = 0;
    for (const auto& p : pads_) {
        if (p.lastUse > best) {
            best = p.lastUse;
            s.currentGamepad = static_cast<int>(s.gamepads.size());
        }
        s.gamepads.push_back(p.state);
    }

    for (auto& m : maps_)
        m->Evaluate(s);
}

ActionMap& InputSystem::AddMap(const std::string& name) {
    if (ActionMap* m = FindMap(name))
        return *m;
    // Each map is allocated separately, so references handed out earlier survive the vector
    // growing.
    maps_.push_back(std::make_unique<ActionMap>(name));
    return *maps_.back();
}

ActionMap* InputSystem::FindMap(const std::string& name) {
    for (auto& m : maps_) {
        if (m->Name() == name)
            return m.get();
    }
    return nullptr;
}

// The clamped strengths go into the pad record, which later snapshots copy, and into the present
// snapshot, so they can be read back without waiting for the next BeginFrame.
void InputSystem::Rumble(int gamepadId, float low, float high) {
    PadRecord* p = FindPad(gamepadId);
    if (!p)
        return;
    p->state.motorLow = std::clamp(low, 0.0f, 1.0f);
    p->state.motorHigh = std::clamp(high, 0.0f, 1.0f);
    // sdl_ is null until SDL reports its first controller, so scripted pads work without it.
    if (sdl_)
        sdl_->Rumble(gamepadId, p->state.motorLow, p->state.motorHigh);
    for (auto& g : snapshot_.gamepads) {
        if (g.id == gamepadId) {
            g.motorLow = p->state.motorLow;
            g.motorHigh = p->state.motorHigh;
        }
    }
}

namespace {
// Scripted fingers get their own key range so they never meet a real device's fingers.
std::int64_t ScriptFinger(int finger) {
    // FingerKey fills bits 0 to 47, so any finger number from 0 up gives a key above all of those.
    return (std::int64_t{1} << 48) + finger;
}
}  // namespace

void InputSystem::InjectTouchDown(int finger, Vec2 position) {
    Post({.type = RawInput::Type::TouchDown, .device = ScriptFinger(finger), .position = position});
}

void InputSystem::InjectTouchMove(int finger, Vec2 position) {
    Post({.type = RawInput::Type::TouchMove, .device = ScriptFinger(finger), .position = position});
}

void InputSystem::InjectTouchUp(int finger, Vec2 position) {
    Post({.type = RawInput::Type::TouchUp, .device = ScriptFinger(finger), .position = position});
}

void InputSystem::InjectTouchCancel(int finger) {
    Post({.type = RawInput::Type::TouchCancel, .device = ScriptFinger(finger)});
}

void InputSystem::InjectMouseMove(Vec2 position) {
    Post({.type = RawInput::Type::MouseMove, .position = position});
}

void InputSystem::InjectMouseButton(MouseButton button, bool down) {
    Post({.type = down ? RawInput::Type::MouseButtonDown : RawInput::Type::MouseButtonUp,
          .mouseButton = button});
}

void InputSystem::InjectWheel(float notches) {
    // Half a notch becomes 60. Scripted wheel input is vertical only.
    Post({.type = RawInput::Type::MouseWheel, .position = Vec2(0.0f, notches * 120.0f)});
}

void InputSystem::InjectKey(Key key, bool down) {
    Post({.type = down ? RawInput::Type::KeyDown : RawInput::Type::KeyUp, .key = key});
}

void InputSystem::InjectGamepadAdded(int id, std::string name, GamepadFamily family,
                                     std::string product) {
    RawInput e{.type = RawInput::Type::GamepadAdded, .device = id, .family = family};
    // Falls back to the name, which must be read before the next line moves it away.
    e.product = product.empty() ? name : std::move(product);
    e.name = std::move(name);
    Post(e);
}

void InputSystem::InjectGamepadRemoved(int id) {
    Post({.type = RawInput::Type::GamepadRemoved, .device = id});
}

void InputSystem::InjectGamepadButton(int id, GamepadButton button, bool down) {
    Post({.type = down ? RawInput::Type::GamepadButtonDown : RawInput::Type::GamepadButtonUp,
          .device = id,
          .padButton = button});
}

// No sign is flipped here, unlike for SDL events: positive stick y already means up.
void InputSystem::InjectGamepadAxis(int id, GamepadAxis axis, float value) {
    Post(
        {.type = RawInput::Type::GamepadAxisMotion, .device = id, .padAxis = axis, .value = value});
}

}  // namespace eng
