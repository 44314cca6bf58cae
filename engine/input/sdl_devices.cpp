/*
 * Holds the open SDL controller handles by instance id and translates SDL scancodes into engine
 * keys. Open takes a device index, which SDL uses only for finding a controller to open, and
 * reports the instance id that Close and Rumble expect. Each id has one handle in open_, released
 * by Close or by the destructor, whichever comes first.
 */
#include "engine/input/sdl_devices.h"

#include "engine/base/log.h"

namespace eng {

namespace {

// Types not listed, Nintendo pads among them, end up as Other.
GamepadFamily FamilyOf(SDL_GameController* c) {
    switch (SDL_GameControllerGetType(c)) {
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE:
            return GamepadFamily::XInput;
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5:
            return GamepadFamily::DualShock;
        default:
            return GamepadFamily::Other;
    }
}

}  // namespace

// Close erases what it closes, so no handle is closed twice here.
SdlDevices::~SdlDevices() {
    for (auto& [id, c] : open_)
        SDL_GameControllerClose(c);
}

// On failure out is left untouched. On success the name pointers still belong to SDL and either
// may be null, so the caller copies them while the controller is open.
bool SdlDevices::Open(int deviceIndex, Opened& out) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        log::Warning("Could not open gamepad {0}: {1}", deviceIndex, SDL_GetError());
        return false;
    }
    // The joystick belongs to the controller and is not closed on its own.
    SDL_Joystick* joy = SDL_GameControllerGetJoystick(c);
    out.id = SDL_JoystickInstanceID(joy);
    // SDL counts opens of the same controller, so closing the extra one leaves the stored handle,
    // and joy with it, usable below.
    if (auto it = open_.find(out.id); it != open_.end()) {
        // SDL reports pads present at start-up and may report them again; keep one handle.
        SDL_GameControllerClose(c);
        c = it->second;
    } else {
        open_[out.id] = c;
    }
    out.name = SDL_GameControllerName(c);
    out.product = SDL_JoystickName(joy);
    out.family = FamilyOf(c);
    return true;
}

// Ids that were never opened, or are already closed, are ignored.
void SdlDevices::Close(int instanceId) {
    auto it = open_.find(instanceId);
    if (it == open_.end())
        return;
    SDL_GameControllerClose(it->second);
    open_.erase(it);
}

// Strengths must already lie in 0..1, as InputSystem::Rumble ensures, to fit 16 bits once scaled:
// 0.5 becomes 32767.
void SdlDevices::Rumble(int instanceId, float low, float high) {
    auto it = open_.find(instanceId);
    if (it == open_.end())
        return;
    // The longest duration SDL takes: a rumble lasts until it is changed.
    SDL_GameControllerRumble(it->second, static_cast<Uint16>(low * 0xFFFF),
                             static_cast<Uint16>(high * 0xFFFF), 0xFFFFFFFFu);
}

// Scancodes name physical positions, so the result doesn't depend on the keyboard layout. The runs
// handled by arithmetic need Key to list those keys consecutively in SDL's order; inserting a
// value inside such a run would shift the keys after it.
Key KeyFromScancode(SDL_Scancode code) {
    // The offset carries over: SDL_SCANCODE_C is A + 2, which gives Key::A + 2.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL's digit row starts at 1 and ends with 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code == SDL_SCANCODE_0)
        return Key::Digit0;
    // F13 and above are not part of this run and come out as Unknown.
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    // SDL places keypad 0 after keypad 9, so it is picked up in the switch instead.
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Numpad1) + (code - SDL_SCANCODE_KP_1));
    switch (code) {
        case SDL_SCANCODE_KP_0:
            return Key::Numpad0;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
            return Key::Enter;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_INSERT:
            return Key::Insert;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_LGUI:
            return Key::LeftMeta;
        case SDL_SCANCODE_RGUI:
            return Key::RightMeta;
        // Punctuation is named after the US layout; on other layouts the same key may print
        // another character.
        case SDL_SCANCODE_MINUS:
            return Key::Minus;
        case SDL_SCANCODE_EQUALS:
            return Key::Equals;
        case SDL_SCANCODE_LEFTBRACKET:
            return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return Key::RightBracket;
        case SDL_SCANCODE_BACKSLASH:
            return Key::Backslash;
        case SDL_SCANCODE_SEMICOLON:
            return Key::Semicolon;
        case SDL_SCANCODE_APOSTROPHE:
            return Key::Quote;
        case SDL_SCANCODE_GRAVE:
            return Key::Backquote;
        case SDL_SCANCODE_COMMA:
            return Key::Comma;
        case SDL_SCANCODE_PERIOD:
            return Key::Period;
        case SDL_SCANCODE_SLASH:
            return Key::Slash;
        case SDL_SCANCODE_CAPSLOCK:
            return Key::CapsLock;
        case SDL_SCANCODE_KP_ENTER:
            return Key::NumpadEnter;
        case SDL_SCANCODE_KP_PLUS:
            return Key::NumpadPlus;
        case SDL_SCANCODE_KP_MINUS:
            return Key::NumpadMinus;
        case SDL_SCANCODE_KP_MULTIPLY:
            return Key::NumpadMultiply;
        case SDL_SCANCODE_KP_DIVIDE:
            return Key::NumpadDivide;
        case SDL_SCANCODE_KP_PERIOD:
            return Key::NumpadPeriod;
        // Android's back button arrives as this scancode; the default "Back" action is bound to
        // it.
        case SDL_SCANCODE_AC_BACK:
            return Key::Back;
        // Unknown keys are still posted as events, and Apply counts them for anyKeyDown.
        default:
            return Key::Unknown;
    }
}

}  // namespace eng
