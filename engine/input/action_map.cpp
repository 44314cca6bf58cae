/*
 * Turns the frame's input snapshot into flags and events for each action. ActionMap hands its
 * enabled state to its actions, and each merges its bindings; the flags hold until the next
 * Evaluate.
 */
#include "engine/input/action_map.h"

namespace eng {

Action& Action::Bind(Key key) {
    bindings_.push_back({Binding::Kind::Key, static_cast<int>(key)});
    return *this;
}

Action& Action::Bind(MouseButton button) {
    bindings_.push_back({Binding::Kind::Mouse, static_cast<int>(button)});
    return *this;
}

Action& Action::Bind(GamepadButton button) {
    bindings_.push_back({Binding::Kind::Pad, static_cast<int>(button)});
    return *this;
}

void Action::Evaluate(const InputSnapshot& input, bool enabled) {
    // Cleared before the enabled test, so a disabled action reports neither flag even while its
    // key is held.
    performed_ = false;
    pressed_ = false;
    if (!enabled)
        return;
    const GamepadState* pad = input.CurrentGamepad();
    for (const Binding& b : bindings_) {
        ButtonState s;
        switch (b.kind) {
            case Binding::Kind::Key:
                if (input.hasKeyboard)
                    s = input.keys[b.code];
                break;
            case Binding::Kind::Mouse:
                if (input.hasMouse)
                    s = input.mouseButtons[b.code];
                break;
            case Binding::Kind::Pad:
                if (pad)
                    s = pad->buttons[b.code];
                break;
        }
        performed_ = performed_ || s.down;
        pressed_ = pressed_ || s.held;
    }
    // Raised after the loop, so handlers see the final flags and run once even when two bindings
    // go down together.
    if (performed_)
        Performed.Raise(*this);
}

Action& ActionMap::Add(const std::string& name) {
    // A repeated name gives back the first action, with its bindings kept.
    if (Action* existing = Find(name))
        return *existing;
    actions_.push_back(std::make_unique<Action>(name));
    return *actions_.back();
}

Action* ActionMap::Find(const std::string& name) {
    for (auto& a : actions_) {
        if (a->Name() == name)
            return a.get();
    }
    return nullptr;
}

// Disabled maps are evaluated too, which clears flags left from their last enabled frame.
void ActionMap::Evaluate(const InputSnapshot& input) {
    for (auto& a : actions_)
        a->Evaluate(input, enabled_);
}

}  // namespace eng
