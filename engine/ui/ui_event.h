#pragma once
// A listener list for interface controls (a button's click, a slider's value change):
// an Event with the names the game uses, Add, Remove, RemoveAll and Invoke.

#include "engine/base/event.h"

namespace eng::ui {

template <typename... Args>
class UiEvent : public Event<Args...> {
public:
    void RemoveAll() { this->Clear(); }
    void Invoke(Args... args) const { this->Raise(args...); }
    int Count() const { return static_cast<int>(Event<Args...>::Count()); }
};

}  // namespace eng::ui
