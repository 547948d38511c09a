/*
 * Checks which lifecycle hooks a World runs, and in what order, as objects are activated, hidden,
 * paused, stepped, reparented and built from templates. The tests attach Recorder components that
 * append "tag:hook" strings to a Journal held by reference, perform an action, and compare the
 * journal with what is expected. Many start from the same four-object Tree and clear the journal
 * after setup, so that only the action's hooks remain. Some arm ActOnce to change the tree from
 * inside a hook while the world is still walking it.
 */
#include <gtest/gtest.h>

#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "tests/engine/core/recorder.hpp"

#include "tests/support/case_name.hpp"

namespace qw::test {
namespace {

using H = Recorder::Hook;

// A small tree: root > a > a1, and root > b. Every object has one recorder tagged by name.
struct Tree {
    Journal log;  // outlives the world: teardown hooks still write to it
    World world;
    GameObject* root = nullptr;
    GameObject* a = nullptr;
    GameObject* a1 = nullptr;
    GameObject* b = nullptr;

    explicit Tree(bool rootActive = true) {
        // Root starts inactive so that the whole tree and its recorders are in place before any
        // hook runs. On an active object AddComponent runs create and show at once, and the
        // journal would then follow the order of attachment instead of the activation walk.
        root = world.CreateObject("root", nullptr, false);
        a = root->AddChild("a");
        a1 = a->AddChild("a1");
        b = root->AddChild("b");
        for (GameObject* o : {root, a, a1, b}) o->AddComponent<Recorder>(log, o->name());
        // The create and show hooks are in the journal by the time the constructor returns, so a
        // test that starts active clears the log before the part it checks.
        if (rootActive) root->SetActive(true);
    }
    Recorder* rec(GameObject* o) { return o->GetComponent<Recorder>(); }
};

struct ActivationCase {
    const char* name;
    // Receives the tree with root still inactive. A case about hiding or showing again has to
    // activate root itself and then clear the log.
    std::function<void(Tree&)> action;
    // The whole journal in order, so an extra hook fails a case just as a missing one does; an
    // empty list means that no hook may run.
    Journal expected;
};

class ActivationTable : public ::testing::TestWithParam<ActivationCase> {};

TEST_P(ActivationTable, HooksFollowTheContract) {
    Tree t(false);
    t.log.clear();
    GetParam().action(t);
    // Compared while the tree is still alive, so hooks from its teardown cannot slip into the
    // result.
    EXPECT_EQ(t.log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, ActivationTable,
    ::testing::Values(
        ActivationCase{"first_activation_is_depth_first_create_then_show_per_object",
                       [](Tree& t) { t.root->SetActive(true); },
                       {"root:create", "root:show", "a:create", "a:show", "a1:create", "a1:show",
                        "b:create", "b:show"}},
        ActivationCase{"hide_walks_parent_before_children",
                       [](Tree& t) {
                           t.root->SetActive(true);
                           t.log.clear();
                           t.root->SetActive(false);
                       },
                       {"root:hide", "a:hide", "a1:hide", "b:hide"}},
        ActivationCase{"second_show_runs_show_only",
                       [](Tree& t) {
                           // This first activation uses up the create hooks, which is why the
                           // later one is expected to journal show alone.
                           t.root->SetActive(true);
                           t.root->SetActive(false);
                           t.log.clear();
                           t.root->SetActive(true);
                       },
                       {"root:show", "a:show", "a1:show", "b:show"}},
        ActivationCase{"inactive_child_waits_for_its_own_activation",
                       [](Tree& t) {
                           // Root is inactive too, so this only clears a's own flag and runs
                           // nothing. The walk from root then skips a together with a1, although
                           // a1's own flag is still set.
                           t.a->SetActive(false);
                           t.root->SetActive(true);
                           // A marker that separates what root's activation ran from what a's own
                           // activation ran.
                           t.log.push_back("--");
                           t.a->SetActive(true);
                       },
                       {"root:create", "root:show", "b:create", "b:show", "--", "a:create",
                        "a:show", "a1:create", "a1:show"}},
        ActivationCase{"child_toggled_under_inactive_parent_runs_nothing",
                       [](Tree& t) {
                           t.a->SetActive(false);
                           t.a->SetActive(true);
                       },
                       {}},
        ActivationCase{"setting_the_same_state_twice_changes_nothing",
                       [](Tree& t) {
                           t.root->SetActive(true);
                           t.log.clear();
                           t.root->SetActive(true);
                           // AddChild made a active and root is active as well, so this call asks
                           // for the state a already has.
                           t.a->SetActive(true);
                       },
                       {}},
        ActivationCase{
            "hook_that_hides_itself_stops_the_walk_below_it",
            [](Tree& t) {
                // The show hook of a runs before the walk goes down to a1. The hide is journalled
                // inside it, a1 gets neither create nor show, and the walk goes on with b.
                t.rec(t.a)->ActOnce(H::Show, [&t] { t.a->SetActive(false); });
                t.root->SetActive(true);
            },
            {"root:create", "root:show", "a:create", "a:show", "a:hide", "b:create", "b:show"}},
        ActivationCase{"hook_that_hides_a_later_sibling_keeps_it_hidden",
                       [](Tree& t) {
                           // The walk has not reached b yet when a is created, so b has nothing to
                           // hide and journals no hide. It must then be skipped when its turn
                           // comes.
                           t.rec(t.a)->ActOnce(H::Create, [&t] { t.b->SetActive(false); });
                           t.root->SetActive(true);
                       },
                       {"root:create", "root:show", "a:create", "a:show", "a1:create", "a1:show"}},
        ActivationCase{"hook_that_adds_an_active_child_runs_its_hooks_once",
                       [](Tree& t) {
                           t.rec(t.a)->ActOnce(H::Show, [&t] {
                               // Added inactive so that its recorder is attached first. SetActive
                               // then runs create and show inside a's show hook, which puts them
                               // before a1. The outer walk must not run them again although extra
                               // is now among a's children.
                               GameObject* extra = t.a->AddChild("extra", false);
                               extra->AddComponent<Recorder>(t.log, "extra");
                               extra->SetActive(true);
                           });
                           t.root->SetActive(true);
                       },
                       {"root:create", "root:show", "a:create", "a:show", "extra:create",
                        "extra:show", "a1:create", "a1:show", "b:create", "b:show"}},
        ActivationCase{"hide_hook_that_shows_again_ends_the_hide_walk",
                       [](Tree& t) {
                           t.root->SetActive(true);
                           // Armed after the first activation, so it fires on the hide below. By
                           // the time the hook returns a is active again and a1 has heard nothing,
                           // so the outer walk must stop there: going on would hide a1 under an
                           // active parent.
                           t.rec(t.a)->ActOnce(H::Hide, [&t] { t.a->SetActive(true); });
                           t.log.clear();
                           t.a->SetActive(false);
                       },
                       {"a:hide", "a:show"}}),
    CaseName());

TEST(Lifecycle, ApplicationPauseReachesActiveEnabledComponentsInSceneOrderOncePerChange) {
    Tree t;
    t.b->SetActive(false);
    // Together with the inactive b and never, this gives the ways of missing a pause: a hidden
    // object, a disabled component and an object that was not yet activated.
    t.rec(t.a1)->SetEnabled(false);
    GameObject* never = t.world.CreateObject("never", nullptr, false);
    never->AddComponent<Recorder>(t.log, "never");
    t.log.clear();
    t.world.SetApplicationPaused(true);
    // Asks for the state already set, so it must not add a second round of pause hooks.
    t.world.SetApplicationPaused(true);
    EXPECT_EQ(t.log, (Journal{"root:pause", "a:pause"}));
    EXPECT_TRUE(t.world.applicationPaused());

    t.log.clear();
    // Shown while the world is paused, b gets no pause hook of its own, yet it does get the resume
    // below.
    t.b->SetActive(true);
    // Recorder files pause and resume under the same Hook::Pause, so this fires on root:resume. It
    // hides a before its turn; a1 is disabled and journals no hide.
    t.rec(t.root)->ActOnce(H::Pause, [&t] { t.a->SetActive(false); });
    t.world.SetApplicationPaused(false);
    EXPECT_EQ(t.log, (Journal{"b:show", "root:resume", "a:hide", "b:resume"}))
        << "a component hidden by an earlier listener hears nothing";
}

TEST(Lifecycle, FirstFrameRunsOnceBeforeTheFirstUpdate) {
    Tree t;
    for (GameObject* o : {t.root, t.a, t.a1, t.b}) t.rec(o)->recordUpdates = true;
    t.log.clear();
    t.world.Step(0.1f);
    // Each phase covers the whole tree before the next begins: all four first-frame hooks come
    // before any update, and all updates before any late update.
    const Journal frame1 = {"root:first",  "a:first",  "a1:first",  "b:first",
                            "root:update", "a:update", "a1:update", "b:update",
                            "root:late",   "a:late",   "a1:late",   "b:late"};
    EXPECT_EQ(t.log, frame1);
    t.log.clear();
    t.root->SetActive(false);
    // Showing again journals show hooks, so the check below counts the one entry it cares about
    // instead of comparing the whole journal.
    t.root->SetActive(true);
    t.world.Step(0.1f);
    EXPECT_EQ(std::count(t.log.begin(), t.log.end(), "a:first"), 0) << "first frame runs only once";
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    Tree t;
    // Needed for the action as well as for the journal: Recorder reaches its Update action only
    // when recordUpdates is set.
    t.rec(t.a)->recordUpdates = true;
    GameObject* late = nullptr;
    t.rec(t.a)->ActOnce(H::Update, [&] {
        // The walk visits b after a, so a child added here lies ahead of it and would be updated
        // in this same frame if new objects were not held back.
        late = t.b->AddChild("late");
        auto* r = late->AddComponent<Recorder>(t.log, "late");
        r->recordUpdates = true;
    });
    t.world.Step(0.1f);
    Journal frame1(t.log.begin(), t.log.end());
    EXPECT_EQ(std::count(frame1.begin(), frame1.end(), "late:update"), 0);
    EXPECT_EQ(std::count(frame1.begin(), frame1.end(), "late:first"), 0);
    t.log.clear();
    t.world.Step(0.1f);
    EXPECT_EQ(std::count(t.log.begin(), t.log.end(), "late:first"), 1);
    EXPECT_EQ(std::count(t.log.begin(), t.log.end(), "late:update"), 1);
}

TEST(Lifecycle, HiddenDuringUpdateGetsNoLaterHooksThatFrame) {
    Tree t;
    for (GameObject* o : {t.root, t.a, t.a1, t.b}) t.rec(o)->recordUpdates = true;
    // Uses up the first-frame hooks, so the step under test journals only updates and late
    // updates.
    t.world.Step(0.1f);
    t.log.clear();
    // b comes last in the walk, so being hidden during a's update costs it both its update and its
    // late update, while a1 in between still gets both.
    t.rec(t.a)->ActOnce(H::Update, [&] { t.b->SetActive(false); });
    t.world.Step(0.1f);
    EXPECT_EQ(t.log, (Journal{"root:update", "a:update", "b:hide", "a1:update", "root:late",
                              "a:late", "a1:late"}));
}

TEST(Lifecycle, DisabledComponentGetsCreateButNotShowOrUpdates) {
    Journal log;  // outlives the world: teardown hooks still write to it
    World world;
    GameObject* o = world.CreateObject("o", nullptr, false);
    auto* r = o->AddComponent<Recorder>(log, "o");
    r->recordUpdates = true;
    // Disabled before the object is activated, so create is the one hook that does not wait for
    // the component to be enabled.
    r->SetEnabled(false);
    o->SetActive(true);
    world.Step(0.1f);
    EXPECT_EQ(log, (Journal{"o:create"}));
    r->SetEnabled(true);
    world.Step(0.1f);
    EXPECT_EQ(log, (Journal{"o:create", "o:show", "o:first", "o:update", "o:late"}));
    r->SetEnabled(false);
    // No step lies in between: disabling a component on an active object runs its hide hook within
    // the call.
    EXPECT_EQ(log.back(), "o:hide");
}

TEST(Lifecycle, ComponentAddedToActiveObjectRunsCreateAndShowAtOnce) {
    Journal log;  // outlives the world: teardown hooks still write to it
    World world;
    GameObject* o = world.CreateObject("o");
    o->AddComponent<Recorder>(log, "o");
    EXPECT_EQ(log, (Journal{"o:create", "o:show"}));
}

TEST(Lifecycle, DetachedTreeNeverRunsHooks) {
    Journal log;  // outlives the world: teardown hooks still write to it
    World world;
    auto content = world.CreateDetached("content");
    content->AddChild("child")->AddComponent<Recorder>(log, "child");
    // Sets the object's own flag only. A detached object is not part of the world's hierarchy, so
    // it stays inactive there and its components get no hooks.
    content->SetActive(true);
    world.Step(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(content->activeInHierarchy());
    // Passing true includes inactive objects. It proves that the recorder is attached, so the
    // empty journal is not due to a missing component.
    EXPECT_NE(content->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST(Lifecycle, ReparentingUnderInactiveParentHidesAndBackShows) {
    Tree t;
    GameObject* shelf = t.world.CreateObject("shelf", nullptr, false);
    t.log.clear();
    // The own flags of a and a1 stay set; only their ancestor changes. That is enough to hide
    // them, and moving back shows them without a second create.
    t.a->SetParent(shelf);
    EXPECT_EQ(t.log, (Journal{"a:hide", "a1:hide"}));
    t.log.clear();
    t.a->SetParent(t.root);
    EXPECT_EQ(t.log, (Journal{"a:show", "a1:show"}));
    // The old place is not restored: a was before b and comes back as the last child.
    EXPECT_EQ(t.root->child(t.root->childCount() - 1), t.a);
}

TEST(Lifecycle, SameSceneRunsTheSameWay) {
    auto run = [] {
        Tree t;
        for (GameObject* o : {t.root, t.a, t.a1, t.b}) t.rec(o)->recordUpdates = true;
        t.world.Step(0.1f);
        t.a->SetActive(false);
        t.world.Destroy(t.b);
        t.world.Step(0.1f);
        // The journal is copied out before the tree is destroyed, so teardown hooks are not part
        // of the comparison.
        return t.log;
    };
    EXPECT_EQ(run(), run());
}

TEST(Templates, InstantiateBuildsFreshTreeThenActivates) {
    Journal log;  // outlives the world: teardown hooks still write to it
    World world;
    GameObject* parent = world.CreateObject("parent");
    int built = 0;
    Template mark("mark", [&](GameObject& root) {
        ++built;
        // The journal already holds four entries when the second instance is built, so the check
        // compares with the size on entry and not with zero.
        const std::size_t hooksBefore = log.size();
        root.AddComponent<Recorder>(log, "mark");
        root.AddChild("ring")->AddComponent<Recorder>(log, "ring");
        EXPECT_EQ(log.size(), hooksBefore) << "no hook may run while the builder is still building";
    });
    GameObject* one = mark.Instantiate(*parent);
    EXPECT_EQ(log, (Journal{"mark:create", "mark:show", "ring:create", "ring:show"}));
    GameObject* two = mark.Instantiate(*parent, false);
    // The builder runs once for each Instantiate; the second instance is not a copy of the first.
    EXPECT_EQ(built, 2);
    EXPECT_NE(one, two);
    EXPECT_FALSE(two->activeSelf());
    EXPECT_EQ(two->parent(), parent);
    EXPECT_EQ(two->Find("ring")->parent(), two);
}

}  // namespace
}  // namespace qw::test
