// Translation of SDL's events into the input system's device-neutral events. This is the one
// place that knows SDL's coordinate systems: window coordinates with y down, and finger
// positions normalised to the window.

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_devices.h"

namespace eng {

namespace {

// The device's low 8 bits sit above the finger's 40, so the parts never overlap and the XOR simply
// joins them: device 2, finger 5 gives (2 << 40) + 5. Keys stay below 1 << 48, where
// ScriptFinger's range begins.
std::int64_t FingerKey(SDL_TouchID device, SDL_FingerID finger) {
    // Touch devices are few and small numbers; fingers get the low 40 bits.
    return (static_cast<std::int64_t>(device & 0xFF) << 40) ^
           (static_cast<std::int64_t>(finger) & 0xFFFFFFFFFFll);
}

// Returns false for other buttons, such as the side buttons, and leaves out unchanged; the caller
// then drops the event.
bool MouseButtonOf(Uint8 sdlButton, MouseButton& out) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            out = MouseButton::Left;
            return true;
        case SDL_BUTTON_RIGHT:
            out = MouseButton::Right;
            return true;
        case SDL_BUTTON_MIDDLE:
            out = MouseButton::Middle;
            return true;
        default:
            return false;
    }
}

// SDL names the face buttons by the Xbox layout, the engine by position: A is the bottom one,
// hence South, and B is East, which the default "Back" action uses.
bool PadButtonOf(Uint8 b, GamepadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::North;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Select;
            return true;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            out = GamepadButton::Guide;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = GamepadButton::LeftStickPress;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = GamepadButton::RightStickPress;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = GamepadButton::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = GamepadButton::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = GamepadButton::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = GamepadButton::DpadRight;
            return true;
        default:
            return false;
    }
}

// Sticks cover -1..1 once scaled, while SDL's triggers run from 0 at rest to 1.
bool PadAxisOf(Uint8 a, GamepadAxis& out) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            out = GamepadAxis::LeftX;
            return true;
        case SDL_CONTROLLER_AXIS_LEFTY:
            out = GamepadAxis::LeftY;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            out = GamepadAxis::RightX;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            out = GamepadAxis::RightY;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            out = GamepadAxis::LeftTrigger;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            out = GamepadAxis::RightTrigger;
            return true;
        default:
            return false;
    }
}

}  // namespace

// Translates one SDL event into no, one or two queued events; the snapshot doesn't change until
// BeginFrame. Window metrics have to be set before pointer events arrive for their positions to
// come out in pixels.
void InputSystem::HandleSdlEvent(const SDL_Event& ev) {
    // Without metrics (no window yet) coordinates pass through unscaled.
    Vec2 pixels = Vec2(pixelSize_);
    // On high-density displays the drawable is larger than the window: 1600x1200 pixels for an
    // 800x600 window gives a scale of 2. The check below also keeps a zero window size out of the
    // division.
    Vec2 scale(1.0f);
    if (windowSize_.x > 0 && windowSize_.y > 0 && pixelSize_.x > 0 && pixelSize_.y > 0)
        scale = pixels / Vec2(windowSize_);
    // Scales first, then flips y. With the sizes above, window point (100, 50) becomes (200, 1200
    // - 100) = (200, 1100).
    auto fromWindow = [&](float x, float y) { return Vec2(x * scale.x, pixels.y - y * scale.y); };

    RawInput e;
    using T = RawInput::Type;
    switch (ev.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL mirrors mouse clicks as touches; the real mouse is reported as the mouse.
            if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID)
                return;
            e.type = ev.type == SDL_FINGERDOWN ? T::TouchDown
                     : ev.type == SDL_FINGERUP ? T::TouchUp
                                               : T::TouchMove;
            e.device = FingerKey(ev.tfinger.touchId, ev.tfinger.fingerId);
            // Finger positions are fractions of the window, so they are multiplied by the pixel
            // size and not by scale: (0.25, 0.1) on 1600x1200 gives (400, 1080).
            e.position = Vec2(ev.tfinger.x * pixels.x, (1.0f - ev.tfinger.y) * pixels.y);
            Post(e);
            return;
        case SDL_MOUSEMOTION:
            // And mirrors touches as mouse input; those are already touches.
            if (ev.motion.which == SDL_TOUCH_MOUSEID)
                return;
            e.type = T::MouseMove;
            e.position = fromWindow(float(ev.motion.x), float(ev.motion.y));
            Post(e);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which == SDL_TOUCH_MOUSEID)
                return;
            // Checked before anything is posted, so an unsupported button doesn't move the mouse
            // either.
            if (!MouseButtonOf(ev.button.button, e.mouseButton))
                return;
            // Position first, so a click reads where it happened.
            e.type = T::MouseMove;
            e.position = fromWindow(float(ev.button.x), float(ev.button.y));
            Post(e);
            e.type = ev.type == SDL_MOUSEBUTTONDOWN ? T::MouseButtonDown : T::MouseButtonUp;
            // Post stores a copy, so changing e and posting it again leaves the queued move as it
            // was.
            Post(e);
            return;
        case SDL_MOUSEWHEEL: {
            if (ev.wheel.which == SDL_TOUCH_MOUSEID)
                return;
            // The precise values keep fractions of a notch from smooth wheels and touchpads: 0.5
            // is reported as 60.
            float dx = ev.wheel.preciseX, dy = ev.wheel.preciseY;
            // With "natural" scrolling SDL reports both axes reversed; negating them restores the
            // usual direction.
            if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                dx = -dx;
                dy = -dy;
            }
            e.type = T::MouseWheel;
            e.position = Vec2(dx, dy) * 120.0f;
            Post(e);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Press would ignore a repeat anyway, but Apply sets anyKeyDown on every KeyDown, so a
            // held key would look newly pressed again and again.
            if (ev.key.repeat)
                return;
            e.type = ev.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
            e.key = KeyFromScancode(ev.key.keysym.scancode);
            Post(e);
            return;
        case SDL_CONTROLLERDEVICEADDED: {
            // Created with the first controller; until then Rumble has no device to reach.
            if (!sdl_)
                sdl_ = std::make_unique<SdlDevices>();
            SdlDevices::Opened pad;
            // In this event "which" is a device index, while the removal, button and axis events
            // carry the instance id. Open supplies that id, and the pad is known by it from here
            // on.
            if (!sdl_->Open(ev.cdevice.which, pad))
                return;
            e.type = T::GamepadAdded;
            e.device = pad.id;
            // SDL may have no name for a device, and a std::string can't be assigned from null.
            e.name = pad.name ? pad.name : "";
            e.product = pad.product ? pad.product : "";
            e.family = pad.family;
            Post(e);
            return;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            // The handle closes right away, while the pad stays in the snapshot until the queued
            // removal is applied. Close and Apply both ignore ids they don't know.
            if (sdl_)
                sdl_->Close(ev.cdevice.which);
            e.type = T::GamepadRemoved;
            e.device = ev.cdevice.which;
            Post(e);
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (!PadButtonOf(ev.cbutton.button, e.padButton))
                return;
            e.type =
                ev.type == SDL_CONTROLLERBUTTONDOWN ? T::GamepadButtonDown : T::GamepadButtonUp;
            e.device = ev.cbutton.which;
            Post(e);
            return;
        case SDL_CONTROLLERAXISMOTION: {
            if (!PadAxisOf(ev.caxis.axis, e.padAxis))
                return;
            // SDL's range is -32768..32767, so the lowest value gives about -1.00003; Apply clamps
            // it.
            float v = ev.caxis.value / 32767.0f;
            // SDL's stick y grows downwards; ours grows up like the screen.
            if (e.padAxis == GamepadAxis::LeftY || e.padAxis == GamepadAxis::RightY)
                v = -v;
            e.type = T::GamepadAxisMotion;
            e.device = ev.caxis.which;
            e.value = v;
            Post(e);
            return;
        }
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Queued like any other event, so key presses that came earlier are applied first
                // and then released.
                e.type = T::FocusLost;
                Post(e);
            } else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The lookup gives null when the window no longer exists; the old metrics then
                // stay.
                if (SDL_Window* w = SDL_GetWindowFromID(ev.window.windowID)) {
                    int pw = 0, ph = 0;
                    SDL_GL_GetDrawableSize(w, &pw, &ph);
                    // data1 and data2 are the new size in window coordinates. The metrics change
                    // at once and apply to the events translated after this one.
                    SetWindowMetrics({ev.window.data1, ev.window.data2}, {pw, ph});
                }
            }
            return;
        // Sent on mobile just before the app leaves the screen. Handling it as lost focus means a
        // finger lifted while the app is away doesn't leave a touch behind.
        case SDL_APP_WILLENTERBACKGROUND:
            e.type = T::FocusLost;
            Post(e);
            return;
        default:
            return;
    }
}

}  // namespace eng
