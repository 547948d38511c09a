/*
 * Checks the order in which an event calls its handlers, the ways to remove them, and what happens
 * when the list changes during a raise or a handler's owner is destroyed. Handlers append to a
 * journal or add to a sum, so each test compares what ran with a worked-out result. The changes
 * during a raise are table rows: each row sets up its handlers, then the event is raised twice,
 * the second time to show what the first left behind.
 */
#include <gtest/gtest.h>

#include "engine/core/event.hpp"
#include "engine/core/world.hpp"

#include "tests/support/case_name.hpp"

namespace qw::test {
namespace {

// Being a component, it lets the event notice when it is gone.
class Listener : public Component {
  public:
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    // The negated value tells in the journal which of the two handlers ran.
    void OnOther(int v) { got.push_back(-v); }
};

struct Plain {  // not an engine object: no lifetime tracking
    int sum = 0;
    void Add(int v) { sum += v; }
};

TEST(Event, RaisesInOrderOfAdding) {
    Event<int> ev;
    std::vector<std::string> calls;
    ev.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    ev.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    ev.Raise(1);
    // Calling the event does the same as Raise.
    ev(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST(Event, RemoveByTokenAndByMemberIdentity) {
    World world;
    auto* l = world.CreateObject("l")->AddComponent<Listener>();
    Plain plain;
    Event<int> ev;
    ev.Add(l, &Listener::OnValue);
    ev.Add(l, &Listener::OnOther);
    ev.Add(&plain, &Plain::Add);
    // The factor makes a leftover call visible: the sum would be 303 instead of 3 after Raise(3).
    // The token is kept because a lambda has no object and member pair to be removed by.
    const EventToken lambda = ev.Add([&](int v) { plain.sum += 100 * v; });
    EXPECT_TRUE(ev.Remove(l, &Listener::OnValue));
    EXPECT_FALSE(ev.Remove(l, &Listener::OnValue)) << "already removed";
    EXPECT_TRUE(ev.Remove(lambda));
    EXPECT_FALSE(ev.Remove(lambda));
    // OnOther and Plain::Add are still subscribed, giving -3 and 3.
    ev.Raise(3);
    EXPECT_EQ(l->got, (std::vector<int>{-3}));
    EXPECT_EQ(plain.sum, 3);
    EXPECT_TRUE(ev.Remove(&plain, &Plain::Add));
    EXPECT_EQ(ev.size(), 1u);
}

TEST(Event, SamePairAddedTwiceIsRemovedOneAtATime) {
    Plain plain;
    Event<int> ev;
    ev.Add(&plain, &Plain::Add);
    ev.Add(&plain, &Plain::Add);
    ev.Raise(1);
    // Adding the same pair twice is not merged: each entry adds 1. One Remove takes out one entry,
    // so the next raise brings the sum from 2 to 3.
    EXPECT_EQ(plain.sum, 2);
    ev.Remove(&plain, &Plain::Add);
    ev.Raise(1);
    EXPECT_EQ(plain.sum, 3);
}

// One way of changing the handler list from inside a handler, with the calls expected from two
// raises in a row.
struct MutationCase {
    const char* name;
    // Given the event and a journal, adds the handlers; the second handler mutates the list.
    std::function<void(Event<>&, std::vector<std::string>&)> setup;
    std::vector<std::string> firstRaise;
    std::vector<std::string> secondRaise;
};

class MutationTable : public ::testing::TestWithParam<MutationCase> {};

TEST_P(MutationTable, ChangesDuringRaiseAreDefined) {
    Event<> ev;
    std::vector<std::string> log;
    GetParam().setup(ev, log);
    ev.Raise();
    EXPECT_EQ(log, GetParam().firstRaise);
    // Emptied so that the second raise is compared by itself.
    log.clear();
    ev.Raise();
    EXPECT_EQ(log, GetParam().secondRaise);
}

INSTANTIATE_TEST_SUITE_P(
    Event, MutationTable,
    ::testing::Values(MutationCase{"add_during_raise_runs_from_next_raise",
                                   [](Event<>& ev, std::vector<std::string>& log) {
                                       ev.Add([&log] { log.push_back("a"); });
                                       ev.Add([&ev, &log] {
                                           log.push_back("b");
                                           // The size check limits this to one addition: in the
                                           // second raise the list already holds three handlers.
                                           if (ev.size() == 2)
                                               ev.Add([&log] { log.push_back("new"); });
                                       });
                                   },
                                   {"a", "b"},
                                   {"a", "b", "new"}},
                      MutationCase{"remove_later_handler_during_raise_skips_it",
                                   [](Event<>& ev, std::vector<std::string>& log) {
                                       // The first handler needs a token that exists only after
                                       // the later Add. It captures a shared pointer that is
                                       // filled before any raise; shared ownership is needed
                                       // because setup has returned by the time the handler runs.
                                       auto victim = std::make_shared<EventToken>();
                                       ev.Add([&ev, &log, victim] {
                                           log.push_back("a");
                                           ev.Remove(*victim);
                                       });
                                       *victim = ev.Add([&log] { log.push_back("victim"); });
                                       ev.Add([&log] { log.push_back("c"); });
                                   },
                                   {"a", "c"},
                                   {"a", "c"}},
                      MutationCase{"handler_removes_itself",
                                   [](Event<>& ev, std::vector<std::string>& log) {
                                       // Add returns the token after the lambda has been made, so
                                       // capturing the token itself would copy an unset one.
                                       // Through the pointer the handler sees the value assigned
                                       // afterwards.
                                       auto self = std::make_shared<EventToken>();
                                       *self = ev.Add([&ev, &log, self] {
                                           log.push_back("once");
                                           ev.Remove(*self);
                                       });
                                       ev.Add([&log] { log.push_back("always"); });
                                   },
                                   {"once", "always"},
                                   {"always"}},
                      MutationCase{"clear_during_raise_stops_the_rest",
                                   [](Event<>& ev, std::vector<std::string>& log) {
                                       ev.Add([&ev, &log] {
                                           log.push_back("a");
                                           // Also cancels the handlers still to come in the
                                           // running raise, so "b" is not called although it was
                                           // subscribed when the raise began.
                                           ev.Clear();
                                       });
                                       ev.Add([&log] { log.push_back("b"); });
                                   },
                                   {"a"},
                                   {}},
                      MutationCase{"nested_raise_sees_handlers_present_at_its_start",
                                   [](Event<>& ev, std::vector<std::string>& log) {
                                       // Limits the nesting to one level. The first handler logs
                                       // "outer0" and raises again; that inner raise logs "outer1"
                                       // and "b", then the outer one goes on to its own "b". The
                                       // depth is back at 0 afterwards, so the second raise
                                       // repeats the same four entries.
                                       auto depth = std::make_shared<int>(0);
                                       ev.Add([&ev, &log, depth] {
                                           log.push_back("outer" + std::to_string(*depth));
                                           if (*depth == 0) {
                                               ++*depth;
                                               ev.Raise();
                                               --*depth;
                                           }
                                       });
                                       ev.Add([&log] { log.push_back("b"); });
                                   },
                                   {"outer0", "outer1", "b", "b"},
                                   {"outer0", "outer1", "b", "b"}}),
    CaseName());

TEST(Event, HandlerOfDestroyedObjectIsDroppedQuietly) {
    World world;
    GameObject* obj = world.CreateObject("l");
    auto* l = obj->AddComponent<Listener>();
    Event<int> ev;
    int owned = 0;
    ev.Add(l, &Listener::OnValue);
    // Passing l as the owner ties the lambda to the component's lifetime, though its body does not
    // use it.
    ev.Add(l, [&owned](int) { ++owned; });
    world.Destroy(obj);
    ev.Raise(1);  // destroy is deferred: still alive this frame
    EXPECT_EQ(owned, 1);
    // The step carries out the deferred destroy.
    world.Step(0.1f);
    ev.Raise(2);  // l is gone: neither handler may touch it
    EXPECT_EQ(owned, 1);
    // Both entries have left the list without a call to Remove.
    EXPECT_EQ(ev.size(), 0u);
}

}  // namespace
}  // namespace qw::test
