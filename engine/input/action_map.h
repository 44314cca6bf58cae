#pragma once
// Named actions bound to keys, mouse buttons and gamepad buttons, grouped in maps that are
// enabled or disabled together. An action is performed in the frame one of its bindings
// goes down; its Performed event is raised while the input snapshot is built.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/input/input_snapshot.h"

namespace eng {

class Action {
public:
    explicit Action(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    Action& Bind(Key key);
    Action& Bind(MouseButton button);
    Action& Bind(GamepadButton button);

    bool WasPerformedThisFrame() const { return performed_; }
    bool IsPressed() const { return pressed_; }

    Event<const Action&> Performed;

    // Reads the bindings from this frame's snapshot and raises Performed when one went down.
    void Evaluate(const InputSnapshot& input, bool enabled);

private:
    struct Binding {
        enum class Kind { Key, Mouse, Pad } kind;
        int code;
    };
    std::string name_;
    std::vector<Binding> bindings_;
    bool performed_ = false;
    bool pressed_ = false;
};

class ActionMap {
public:
    explicit ActionMap(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    Action& Add(const std::string& name);
    Action* Find(const std::string& name);

    bool Enabled() const { return enabled_; }
    void Enable() { enabled_ = true; }
    void Disable() { enabled_ = false; }

    void Evaluate(const InputSnapshot& input);

private:
    std::string name_;
    bool enabled_ = true;
    std::vector<std::unique_ptr<Action>> actions_;
};

}  // namespace eng
