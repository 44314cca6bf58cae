#pragma once
// The application's states: one instance of each, keyed by type in the order added, and the
// switch between them (ChangeApplicationState, Close) with the popup queue.

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/state/base_state.h"

namespace Vornhelm::State {

class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Adds the state under its own type; a second state of the same type replaces the first.
    template <typename T>
    T& Add(std::unique_ptr<T> state) {
        T& ref = *state;
        Put(typeid(T), std::move(state));
        return ref;
    }

    // The table's state of this type, or null.
    BaseState* Get(std::type_index type) const;
    template <typename T>
    T* Get() const {
        return dynamic_cast<T*>(Get(typeid(T)));
    }

    // Enters the state of this type: nothing (null) when it is current already; otherwise the
    // old state leaves (or, under a popup, is queued and hidden when hidePrevious) and the new
    // one enters. A type the table does not hold changes nothing and gives null.
    BaseState* Change(std::type_index type, bool hidePrevious);
    template <typename T>
    T* Change(bool hidePrevious) {
        return dynamic_cast<T*>(Change(typeid(T), hidePrevious));
    }

    // Closes the current state: a popup gives way to the state it covered. The closed state
    // leaves; the state current afterwards is told it is in view again and returned.
    BaseState* Close();

    BaseState* CurrentState() const { return current_; }
    BaseState* PreviousState() const { return previous_; }
    // States covered by popups, the last covered at the end.
    const std::vector<BaseState*>& StateQueue() const { return queue_; }

    // States in the order they were added.
    std::vector<BaseState*> States() const;

private:
    void Put(std::type_index type, std::unique_ptr<BaseState> state);

    std::vector<std::pair<std::type_index, std::unique_ptr<BaseState>>> states_;
    BaseState* current_ = nullptr;
    BaseState* previous_ = nullptr;
    std::vector<BaseState*> queue_;
};

}  // namespace Vornhelm::State
