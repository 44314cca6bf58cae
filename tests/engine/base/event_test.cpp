/*
 * Pins down how an event treats its handler list: registrations run in the order added, duplicates
 * count separately, and the list may change while a raise is walking it.
 */
#include "engine/base/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
};

TEST(Event, RunsHandlersInOrderAddedAndRemovesOneRegistration) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    eng::Event<int> ev;
    ev.Raise(1);  // no handler: nothing happens
    ev.Add(&a, &Listener::OnValue);
    ev.Add(&b, &Listener::OnValue);
    ev.Add(&a, &Listener::OnValue);
    ev.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));

    log.clear();
    // Of a, b, a the last a goes; taking the first would leave b2 before a2.
    EXPECT_TRUE(ev.Remove(&a, &Listener::OnValue));
    ev.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
    EXPECT_FALSE(ev.Remove(&b, &Listener::OnValue) && ev.Remove(&b, &Listener::OnValue));
}

TEST(Event, HandlersMayChangeTheListDuringARaise) {
    eng::Event<> ev;
    std::vector<int> order;
    // Captured by reference, so the first handler sees the id assigned further down.
    eng::HandlerId second = 0;
    ev.Add([&] {
        order.push_back(1);
        ev.Remove(second);                         // removed before it is reached: skipped
        ev.Add([&] { order.push_back(4); });       // added during the raise: runs next time
    });
    second = ev.Add([&] { order.push_back(2); });
    ev.Add([&] { order.push_back(3); });
    ev.Raise();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    order.clear();
    // This raise adds another 4, which again waits, so only one shows.
    ev.Raise();
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4}));
}

}  // namespace
