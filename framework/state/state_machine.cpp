/*
 * Owns the states and moves between them, telling the old and new state through their virtual
 * slots. Change enters a state by type and remembers the one it covered if the new one is a popup;
 * Close takes that entry back.
 */
#include "framework/state/state_machine.h"

#include "engine/base/log.h"

namespace Vornhelm::State {

void StateMachine::Put(std::type_index type, std::unique_ptr<BaseState> state) {
    for (auto& [key, owned] : states_) {
        if (key == type) {
            // Assigning destroys the old state, so it must not be current, previous or queued at
            // that point.
            owned = std::move(state);
            return;
        }
    }
    states_.emplace_back(type, std::move(state));
}

BaseState* StateMachine::Get(std::type_index type) const {
    for (const auto& [key, owned] : states_) {
        if (key == type)
            return owned.get();
    }
    return nullptr;
}

std::vector<BaseState*> StateMachine::States() const {
    std::vector<BaseState*> out;
    out.reserve(states_.size());
    for (const auto& entry : states_)
        out.push_back(entry.second.get());
    return out;
}

BaseState* StateMachine::Change(std::type_index type, bool hidePrevious) {
    BaseState* next = Get(type);
    // Tested before the missing type, so an unknown type with no current state gives null without
    // a warning.
    if (next == current_)
        return nullptr;
    if (!next) {
        // Leaving the current state for nothing would leave the game on a screen that was
        // told to go away.
        eng::log::Warning("No application state of type {0}; the state stays as it is",
                          type.name());
        return nullptr;
    }
    // Both pointers move before the callbacks, so a leaving state already sees the new one as
    // current.
    previous_ = current_;
    current_ = next;
    if (current_->isPopup)
        queue_.push_back(previous_);
    if (previous_) {
        if (current_->isPopup) {
            if (hidePrevious)
                previous_->OnHideState();
        } else {
            previous_->OnStateLeave();
        }
    }
    current_->OnStateEnter();
    return current_;
}

BaseState* StateMachine::Close() {
    if (!current_)
        return nullptr;
    BaseState* closing = current_;
    // With popup B over A, the queue holds A; closing makes A current, then B leaves and A is told
    // it is in view. A state that is no popup stays current and receives both calls itself.
    if (closing->isPopup && !queue_.empty()) {
        current_ = queue_.back();
        queue_.pop_back();
    }
    closing->OnStateLeave();
    if (current_)
        current_->OnViewState();
    return current_;
}

}  // namespace Vornhelm::State
