// The state machine: entering and leaving, the state already current, popups with and
// without hiding what they cover, closing, and types the table does not hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/state/state_machine.h"

namespace {

using Vornhelm::State::BaseState;
using Vornhelm::State::StateMachine;

using Log = std::vector<std::string>;

// Test state that appends its name and the callback to a log, so a test can compare both which
// callbacks ran and in what order. It keeps only a reference to the log, so the log has to outlive
// it.
class Recording : public BaseState {
public:
    Recording(std::string name, Log& log, bool popup = false) : name_(std::move(name)), log_(log) {
        // Set in the body because the flag belongs to BaseState, and a constructor's initialiser
        // list can only name its own class's members.
        isPopup = popup;
    }
    void OnStateEnter() override { log_.push_back(name_ + ".enter"); }
    void OnStateLeave() override { log_.push_back(name_ + ".leave"); }
    void OnHideState() override { log_.push_back(name_ + ".hide"); }
    void OnViewState() override { log_.push_back(name_ + ".view"); }

private:
    std::string name_;
    Log& log_;
};

// Change and Get pick a state by its C++ type, so the tests need separate types, not three
// Recording objects with different names.
struct Menu : Recording {
    explicit Menu(Log& log) : Recording("menu", log) {}
};
struct Options : Recording {
    explicit Options(Log& log) : Recording("options", log) {}
};
struct Popup : Recording {
    explicit Popup(Log& log) : Recording("popup", log, true) {}
};
struct NotInTable : BaseState {};

// Each test gets a fresh machine holding three states with none of them current. The machine owns
// the states through the unique_ptrs handed to Add; the raw pointers kept here serve only to
// compare identities.
class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() {
        menu = &states.Add(std::make_unique<Menu>(log));
        options = &states.Add(std::make_unique<Options>(log));
        popup = &states.Add(std::make_unique<Popup>(log));
    }

    // Declared before the machine: members are destroyed in reverse order, so the log is still
    // there for as long as the states that refer to it.
    Log log;
    StateMachine states;
    Menu* menu;
    Options* options;
    Popup* popup;
};

TEST_F(StateMachineTest, TheFirstChangeOnlyEnters) {
    EXPECT_EQ(states.Change<Menu>(true), menu);
    EXPECT_EQ(log, (Log{"menu.enter"}));
    EXPECT_EQ(states.CurrentState(), menu);
    EXPECT_EQ(states.PreviousState(), nullptr);
}

TEST_F(StateMachineTest, AChangeLeavesTheOldStateBeforeEnteringTheNew) {
    states.Change<Menu>(true);
    // Drops "menu.enter", so the comparison below sees only what the second change caused.
    log.clear();
    EXPECT_EQ(states.Change<Options>(true), options);
    EXPECT_EQ(log, (Log{"menu.leave", "options.enter"}));
    EXPECT_EQ(states.PreviousState(), menu);
    EXPECT_TRUE(states.StateQueue().empty());
}

TEST_F(StateMachineTest, ChangingToTheCurrentStateDoesNothing) {
    states.Change<Menu>(true);
    log.clear();
    // A null result tells the caller that no change took place; the state that stays current is
    // not returned.
    EXPECT_EQ(states.Change<Menu>(true), nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(states.CurrentState(), menu);
}

TEST_F(StateMachineTest, APopupQueuesTheCoveredStateAndHidesItOnlyWhenAsked) {
    struct Case {
        bool hidePrevious;
        Log expected;
    };
    for (const Case& c : {Case{false, {"popup.enter"}}, Case{true, {"menu.hide", "popup.enter"}}}) {
        // A log and a machine of their own keep the first case's current state and queue out of
        // the second. The log again comes first, so that it outlives the states.
        Log caseLog;
        StateMachine machine;
        machine.Add(std::make_unique<Menu>(caseLog));
        auto& shown = machine.Add(std::make_unique<Popup>(caseLog));
        machine.Change<Menu>(true);
        caseLog.clear();
        EXPECT_EQ(machine.Change<Popup>(c.hidePrevious), &shown);
        EXPECT_EQ(caseLog, c.expected);
        // ASSERT rather than EXPECT, because back() on an empty queue would be undefined
        // behaviour.
        ASSERT_EQ(machine.StateQueue().size(), 1u);
        EXPECT_EQ(machine.StateQueue().back(), machine.Get<Menu>());
    }
}

TEST_F(StateMachineTest, ClosingAPopupReturnsToTheStateItCovered) {
    states.Change<Menu>(true);
    // The menu was not hidden here, yet closing the popup still calls its view callback, as the
    // log below shows.
    states.Change<Popup>(false);
    log.clear();
    EXPECT_EQ(states.Close(), menu);
    EXPECT_EQ(log, (Log{"popup.leave", "menu.view"}));
    EXPECT_EQ(states.CurrentState(), menu);
    EXPECT_TRUE(states.StateQueue().empty());
}

TEST_F(StateMachineTest, ClosingAnOrdinaryStateKeepsItCurrent) {
    // Nothing has been entered yet, so there is no state to close and the result is null.
    EXPECT_EQ(states.Close(), nullptr);
    states.Change<Options>(true);
    log.clear();
    // With no popup to take away, the same state gets leave and then view, and is itself the
    // result.
    EXPECT_EQ(states.Close(), options);
    EXPECT_EQ(log, (Log{"options.leave", "options.view"}));
}

TEST_F(StateMachineTest, ATypeOutsideTheTableChangesNothing) {
    states.Change<Menu>(true);
    log.clear();
    EXPECT_EQ(states.Change<NotInTable>(true), nullptr);
    EXPECT_EQ(states.Get<NotInTable>(), nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(states.CurrentState(), menu);
    // Menu was the first state entered, so there was no previous one; the failed change must not
    // move Menu into that place.
    EXPECT_EQ(states.PreviousState(), nullptr);
}

TEST_F(StateMachineTest, TheTableKeepsItsOrder) {
    std::vector<BaseState*> expected{menu, options, popup};
    EXPECT_EQ(states.States(), expected);
    EXPECT_EQ(states.Get<Options>(), options);
}

}  // namespace
