/*
 * Checks the engine's objects apart from their hooks: handles, hierarchy searches and paths,
 * sibling order, transforms, the seeded random generator and scene loading. The tests build small
 * worlds of their own and call Step where an effect is put off to the end of the frame, as with
 * Destroy and LoadScene. Tag components carry a number, so a search result can be compared by
 * value and order. LogCapture collects the error that a refused call logs.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"

namespace qw::test {
namespace {

class Tag : public Component {
  public:
    explicit Tag(int v = 0) : value(v) {}
    int value;
};
// Attached to no object, so a search for it has to come back null.
class Other : public Component {};

TEST(Handles, ResolveWhileAliveAndNullAfterDestroyEvenWhenTheSlotIsReused) {
    World world;
    GameObject* a = world.CreateObject("a");
    auto* tag = a->AddComponent<Tag>(7);
    Handle<GameObject> ha = a;
    Handle<Tag> ht = tag;
    EXPECT_EQ(ha.get(), a);
    EXPECT_EQ(ht->value, 7);
    // Destroying the object also ends its components, so the handle to the tag has to go null
    // along with the handle to the object.
    world.Destroy(a);
    EXPECT_TRUE(ha) << "destroy is deferred to the end of the frame";
    world.Step(0.1f);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(ht);
    GameObject* b = world.CreateObject("b");  // likely reuses a freed slot
    // The ids must differ even if b took over a's slot; otherwise the old handle would resolve to
    // the new object.
    EXPECT_NE(Handle<GameObject>(b).id(), ha.id());
    EXPECT_EQ(ha.get(), nullptr);
    EXPECT_EQ(Handle<GameObject>().get(), nullptr);
}

TEST(Hierarchy, FindComponentsDepthFirstWithAndWithoutInactive) {
    World world;
    GameObject* root = world.CreateObject("root");
    // Only a is inactive by its own flag. a1 keeps its flag but lies under a, so a search without
    // inactive objects drops tags 1 and 2 and leaves 3 and 4.
    GameObject* a = root->AddChild("a", false);
    a->AddComponent<Tag>(1);
    GameObject* a1 = a->AddChild("a1");
    a1->AddComponent<Tag>(2);
    GameObject* b = root->AddChild("b");
    b->AddComponent<Tag>(3);
    // Two tags on one object are found in the order they were attached.
    b->AddComponent<Tag>(4);

    auto values = [](const std::vector<Tag*>& tags) {
        std::vector<int> v;
        for (auto* t : tags) v.push_back(t->value);
        return v;
    };
    EXPECT_EQ(values(root->GetComponentsInChildren<Tag>(true)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(values(root->GetComponentsInChildren<Tag>(false)), (std::vector<int>{3, 4}));
    EXPECT_EQ(root->GetComponentInChildren<Tag>(true)->value, 1);
    // Inactive objects are left out by default, so the search passes over 1 and 2 and returns the
    // first tag on b.
    EXPECT_EQ(root->GetComponentInChildren<Tag>()->value, 3);
    EXPECT_EQ(root->GetComponentInChildren<Other>(true), nullptr);
    EXPECT_EQ(a1->GetComponentInParent<Tag>()->value, 2) << "self first";
    a1->AddChild("leaf");
    // The leaf has no tag of its own, so the search climbs one level to a1. It finds the tag
    // although a1 is inactive in the hierarchy.
    EXPECT_EQ(a1->Find("leaf")->GetComponentInParent<Tag>()->value, 2);
    EXPECT_EQ(world.Find("root/a/a1"), a1);
    EXPECT_EQ(world.Find("root/a/missing"), nullptr);
    EXPECT_EQ(a1->Path(), "root/a/a1");
}

// Same-named siblings (a template's inactive sample beside its live copy) are told apart by
// "name[k]", and every object's Path finds it again.
TEST(Hierarchy, PathsPickAmongSameNamedSiblings) {
    World world;
    GameObject* first = world.CreateObject("Canvas");
    GameObject* second = world.CreateObject("Canvas");
    GameObject* sample = first->AddChild("Level", false);
    GameObject* other = first->AddChild("Other");
    GameObject* live = first->AddChild("Level");
    // The brackets are not at the end of the name, so this is looked up as a plain name and not as
    // an index.
    GameObject* named = first->AddChild("Level[1]x");
    GameObject* literal = second->AddChild("Level[1]");
    GameObject* beside = second->AddChild("Level");
    GameObject* deep = live->AddChild("hud");
    // The index counts only siblings of the same name, from 0, and inactive ones count too. Under
    // the first Canvas the children are Level, Other, Level, ..., so "Level[1]" is the third
    // child. An index that is out of range, empty, negative or not a number finds nothing.
    const struct {
        const char* path;
        GameObject* want;
    } cases[] = {
        {"Canvas/Level", sample},        {"Canvas/Level[0]", sample},  {"Canvas/Level[1]", live},
        {"Canvas/Level[1]/hud", deep},   {"Canvas/Level[2]", nullptr}, {"Canvas/Level[1]x", named},
        {"Canvas[1]/Level[1]", literal},  // a child named so wins over the index
        {"Canvas[1]/Level", beside},     {"Canvas/Level[]", nullptr},  {"Canvas/Level[x]", nullptr},
        {"Canvas/Level[-1]", nullptr},   {"Canvas/Other[0]", other},   {"Canvas[2]", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(world.Find(c.path), c.want) << c.path;
    for (GameObject* obj : {first, second, sample, other, live, deep, beside})
        EXPECT_EQ(world.Find(obj->Path()), obj) << obj->Path();
    EXPECT_EQ(live->Path(), "Canvas/Level[1]");
    EXPECT_EQ(deep->Path(), "Canvas/Level[1]/hud");
    EXPECT_EQ(second->Path(), "Canvas[1]");
    // The first of several same-named siblings gets no index, so its path is the bare name, which
    // Find resolves to that first one.
    EXPECT_EQ(sample->Path(), "Canvas/Level");
    EXPECT_EQ(world.CreateDetached("Canvas")->Path(), "Canvas") << "not among the roots";
}

TEST(Hierarchy, SiblingOrderDecidesWalkOrder) {
    World world;
    GameObject* root = world.CreateObject("root");
    GameObject* a = root->AddChild("a");
    GameObject* b = root->AddChild("b");
    GameObject* c = root->AddChild("c");
    // The order goes from a, b, c to b, c, a; the next move makes it c, b, a.
    a->SetAsLastSibling();
    EXPECT_EQ(root->child(0), b);
    EXPECT_EQ(root->child(2), a);
    c->SetAsFirstSibling();
    EXPECT_EQ(c->siblingIndex(), 0u);
    // An index past the end is clamped to the last place, giving c, a, b.
    b->SetSiblingIndex(99);
    EXPECT_EQ(root->child(2), b);
}

TEST(Hierarchy, ReparentingIntoOwnSubtreeIsRefused) {
    World world;
    GameObject* root = world.CreateObject("root");
    GameObject* child = root->AddChild("child");
    LogCapture logs;
    root->SetParent(child);
    // The refused call leaves the hierarchy as it was. Accepting it would make root and child each
    // other's parent, with no top left.
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(logs.HasError("root"));
}

// A child's world position is its local position scaled by the parent, then rotated, then moved by
// the parent's position. Rotation is in degrees: 90 turns (1, 0) into (0, 1).
struct TransformCase {
    Vec3 parentPos;
    float parentRot;
    Vec3 parentScale;
    Vec3 childLocal;
    Vec3 expectedWorld;
};

class TransformTable : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformTable, WorldFromParentAndBack) {
    const auto& c = GetParam();
    World world;
    GameObject* parent = world.CreateObject("p");
    parent->transform().SetLocalPosition(c.parentPos);
    parent->transform().SetLocalRotation(c.parentRot);
    parent->transform().SetLocalScale(c.parentScale);
    GameObject* child = parent->AddChild("c");
    child->transform().SetLocalPosition(c.childLocal);
    const Vec3 w = child->transform().position();
    EXPECT_NEAR(w.x, c.expectedWorld.x, 1e-4);
    EXPECT_NEAR(w.y, c.expectedWorld.y, 1e-4);
    EXPECT_NEAR(w.z, c.expectedWorld.z, 1e-4);
    // Setting a world position has to undo the parent's transform to find the local one. For the
    // parent at (10, 20) with scale 2, x becomes (5 - 10) / 2 = -2.5 and y becomes (-7 - 20) / 2 =
    // -13.5.
    child->transform().SetPosition({5, -7, 1});
    const Vec3 back = child->transform().position();
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, -7, 1e-4);
    EXPECT_NEAR(back.z, 1, 1e-4);
}

// The last row shows that the order matters: (1, 1) scaled by (2, 3) is (2, 3), turned by 180
// degrees it is (-2, -3), and moved by (5, 5) it is (3, 2).
INSTANTIATE_TEST_SUITE_P(
    Transform, TransformTable,
    ::testing::Values(TransformCase{{0, 0, 0}, 0, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}},
                      TransformCase{{10, 20, 0}, 0, {2, 2, 1}, {1, 2, 0}, {12, 24, 0}},
                      TransformCase{{0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
                      TransformCase{{5, 5, 0}, 180, {2, 3, 1}, {1, 1, 0}, {3, 2, 0}}));

TEST(Transform, RotationAndScaleCompose) {
    World world;
    GameObject* p = world.CreateObject("p");
    p->transform().SetLocalRotation(30);
    p->transform().SetLocalScale({2, 2, 1});
    GameObject* c = p->AddChild("c");
    c->transform().SetLocalRotation(15);
    c->transform().SetLocalScale({0.5f, 0.25f, 1});
    // Rotations add up, 30 + 15 = 45, and scales multiply, 2 * 0.25 = 0.5 for y.
    EXPECT_FLOAT_EQ(c->transform().rotation(), 45);
    EXPECT_FLOAT_EQ(c->transform().lossyScale().y, 0.5f);
    // To reach a world rotation of 0 under a parent at 30, the local one has to become -30.
    c->transform().SetRotation(0);
    EXPECT_FLOAT_EQ(c->transform().localRotation(), -30);
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int va = a.Range(0, 2);
        EXPECT_EQ(va, b.Range(0, 2));
        // With only two possible values, single draws from different seeds often agree, so one
        // difference among the hundred is enough.
        differs |= va != c.Range(0, 2);
        EXPECT_GE(va, 0);
        EXPECT_LT(va, 2);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Range(5, 5), 5) << "empty range gives its minimum";
    // The upper bound is exclusive, so a range one wide has a single possible result.
    EXPECT_EQ(a.Range(-3, -2), -3);
    int seen[3] = {};
    for (int i = 0; i < 3000; ++i) ++seen[a.Range(0, 3)];
    // An even spread gives about 1000 for each value. The bound of 800 leaves ample room for
    // chance, and the fixed seed makes the result the same on every run.
    for (int n : seen) EXPECT_GT(n, 800) << "roughly uniform";
}

TEST(Scenes, LoadSceneReplacesTheSceneAtTheEndOfTheFrame) {
    World world;
    int mainBuilt = 0;
    world.RegisterScene(0, [](World& w) { w.CreateObject("boot"); });
    world.RegisterScene(1, [&](World& w) {
        ++mainBuilt;
        w.CreateObject("main");
    });
    ASSERT_TRUE(world.LoadSceneNow(0));
    EXPECT_NE(world.Find("boot"), nullptr);
    // Only asks for the change; the Step below carries it out, so code still running in this frame
    // keeps its objects.
    EXPECT_TRUE(world.LoadScene(1));
    EXPECT_NE(world.Find("boot"), nullptr) << "still there until the frame ends";
    EXPECT_FALSE(world.builtSceneAtStepEnd()) << "LoadSceneNow is no step's end";
    world.Step(0.1f);
    EXPECT_EQ(world.Find("boot"), nullptr);
    EXPECT_NE(world.Find("main"), nullptr);
    EXPECT_EQ(world.activeScene(), 1);
    EXPECT_TRUE(world.builtSceneAtStepEnd());
    world.Step(0.1f);
    EXPECT_FALSE(world.builtSceneAtStepEnd()) << "only the step that built it";
    LogCapture logs;
    // No scene is registered under 7, so the request is refused at once with an error that names
    // the number.
    EXPECT_FALSE(world.LoadScene(7));
    EXPECT_TRUE(logs.HasError("7"));
    EXPECT_EQ(mainBuilt, 1);
}

TEST(Scenes, ARootKeptAcrossSceneLoadsStaysWithItsChildrenAndTheRestIsReplaced) {
    World world;
    world.RegisterScene(0, [](World& w) {
        GameObject* holder = w.CreateObject("holder");
        w.KeepAcrossSceneLoads(holder->AddChild("service"));  // a child keeps its root
        w.CreateObject("boot");
    });
    world.RegisterScene(1, [](World& w) { w.CreateObject("main"); });
    ASSERT_TRUE(world.LoadSceneNow(0));
    EXPECT_TRUE(world.IsKeptAcrossSceneLoads(world.Find("holder")));
    EXPECT_FALSE(world.IsKeptAcrossSceneLoads(world.Find("boot")));
    // Swaps the scenes within the call, so no Step is needed before the checks.
    ASSERT_TRUE(world.LoadSceneNow(1));
    EXPECT_NE(world.Find("holder/service"), nullptr);
    EXPECT_EQ(world.Find("boot"), nullptr);
    EXPECT_NE(world.Find("main"), nullptr);
    // The builder of scene 0 runs again and makes a new holder while the kept one is still there,
    // hence the two holders counted below.
    ASSERT_TRUE(world.LoadSceneNow(0));  // the scene again keeps a second holder too
    EXPECT_EQ(world.Find("main"), nullptr);
    std::vector<GameObject*> holders;
    // Find returns a single object for a path, so the roots are gone through one by one to count
    // both.
    for (std::size_t i = 0; i < world.rootCount(); ++i)
        if (world.root(i)->name() == "holder") holders.push_back(world.root(i));
    ASSERT_EQ(holders.size(), 2u);

    // Keeping a root protects it from scene loads only; Destroy still removes it at the end of the
    // next step.
    for (GameObject* holder : holders) world.Destroy(holder);
    world.Step(0.1f);
    ASSERT_TRUE(world.LoadSceneNow(1));
    EXPECT_EQ(world.Find("holder"), nullptr) << "kept roots that were destroyed stay gone";
}

}  // namespace
}  // namespace qw::test
