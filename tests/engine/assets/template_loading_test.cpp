/*
 * Checks how LoadTemplate turns a JSON file into a tree of game objects that belongs to a world
 * but stays out of its scene. Resources parses the file, builds the nodes and hands each
 * component's fields to the reader registered for its type, so types must be registered before a
 * template that uses them is loaded. A file with a problem gives null and errors that name the
 * place. A file that parsed is kept for later loads, but a second load still builds new objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "tests/engine/assets/tiny_png.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw {
namespace {

// A component of the kind a game registers, reading one field of every type.
struct Probe : Component {
    std::string text;
    float weight = 0;
    int count = 0;
    bool flag = false;
    Vec3 offset;
    std::vector<std::string> tags;
    std::vector<int> ids;
    SpritePtr clue;
    // Tells a clue that was absent or null in the file from one that was given, which the pointer
    // alone would not show.
    bool hadClue = false;
    // Set by either hook below. It must stay false in a template, whose components are data until
    // they are put into a scene.
    bool hookRan = false;

  protected:
    void OnCreate() override { hookRan = true; }
    void OnShow() override { hookRan = true; }
};

// Teaches one factory to fill a Probe from its JSON fields. The fallbacks "none", -1 and 9 differ
// from the members' own defaults, so a test can tell that the reader ran and found no field.
void RegisterProbe(ComponentFactory& factory) {
    factory.RegisterComponent<Probe>("Probe", [](Probe& p, FieldReader& f) {
        p.text = f.GetString("text", "none");
        p.weight = f.GetFloat("weight", -1);
        p.count = f.GetInt("count", -1);
        p.flag = f.GetBool("flag");
        // The fallback also fills in a missing z: [1, 2] in the file gives (1, 2, 9).
        p.offset = f.GetVec3("offset", Vec3{9, 9, 9});
        p.tags = f.GetStringList("tags");
        p.ids = f.GetIntList("ids");
        p.hadClue = f.Has("clue");
        p.clue = f.GetSprite("clue");
    });
}

// Covers the forms a node can take: two or three numbers for a position, a whole number written as
// 3.0 for an integer field, a null sprite, names that are not ASCII and an inactive branch with
// components inside.
constexpr const char* kLevel = R"({
  "name": "level1",
  "children": [
    {"name": "a", "components": [{"type": "SpriteRenderer", "sprite": "book/chapter1/level1/a"}]},
    {"name": "b", "position": [0, -4.5], "scale": [0.5, 2],
     "components": [{"type": "SpriteRenderer", "sprite": "book/chapter1/level1/b"}]},
    {"name": "points", "children": [
      {"name": "照片", "position": [-2.35, 1.10, 0.5], "rotation": 90,
       "components": [{"type": "Probe", "text": "the photo on the wall is missing",
                       "weight": 2.5, "count": 3.0, "flag": true, "offset": [1, 2],
                       "tags": ["removed", "wall"], "ids": [1, 7], "clue": null}]},
      {"name": "hidden", "active": false, "children": [
        {"name": "台灯",
         "components": [{"type": "Probe", "clue": "book/clues/lamp"},
                        {"type": "SpriteRenderer", "sprite": "book/clues/lamp"}]}
      ]}
    ]}
  ]
})";

// The folder comes before resources, which is built from its path. The world is declared last and
// so destroyed first, after the trees that the tests hold in local variables.
class TemplateLoadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.Write("book/chapter1/level1/a.png", test::TinyPng());
        folder.Write("book/chapter1/level1/b.png", test::TinyPng());
        folder.Write("book/clues/lamp.png", test::TinyPng());
        // The registration belongs to this one Resources; a test that makes another has to
        // register Probe again.
        RegisterProbe(resources.components());
    }
    // Adds the .json ending that template paths leave out, and returns the full path, by which the
    // error tests recognise the file.
    std::string Write(const std::string& path, std::string_view json) {
        return folder.Write(path + ".json", json);
    }

    test::TempFolder folder;
    Resources resources{{folder.path()}};
    World world;
};

TEST_F(TemplateLoadingTest, BuildsTheWholeTreeDetachedFromTheScene) {
    // SetUp has already written the pictures this level names, since a sprite that does not load
    // would make the whole template fail.
    Write("book/chapter1/level1", kLevel);
    LogCapture log;
    std::unique_ptr<GameObject> level = resources.LoadTemplate("book/chapter1/level1", world);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(log.errors().empty()) << log.errors()[0];

    EXPECT_EQ(level->name(), "level1");
    ASSERT_EQ(level->childCount(), 3u);
    EXPECT_EQ(level->child(0)->name(), "a");
    EXPECT_EQ(level->child(1)->name(), "b");
    auto* a = level->Find("a")->GetComponent<SpriteRenderer>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->sprite, nullptr);
    EXPECT_EQ(a->sprite->name, "book/chapter1/level1/a");
    EXPECT_EQ(a->sprite->size(), (Vec2{2, 2}));

    const Transform& b = level->Find("b")->transform();
    EXPECT_EQ(b.localPosition(), (Vec3{0, -4.5f, 0}));
    // With two numbers the z of a scale is 1, so the object is not flattened, while the z of a
    // position is 0.
    EXPECT_EQ(b.localScale(), (Vec3{0.5f, 2, 1}));

    GameObject* photo = level->Find("points/照片");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->transform().localPosition(), (Vec3{-2.35f, 1.10f, 0.5f}));
    EXPECT_EQ(photo->transform().localRotation(), 90);
    auto* p = photo->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text, "the photo on the wall is missing");
    EXPECT_EQ(p->weight, 2.5f);
    // Written as 3.0 in the file: a number without a fraction passes as an integer, whereas 3.5 is
    // refused in the error cases below.
    EXPECT_EQ(p->count, 3);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->offset, (Vec3{1, 2, 9}));
    EXPECT_EQ(p->tags, (std::vector<std::string>{"removed", "wall"}));
    EXPECT_EQ(p->ids, (std::vector<int>{1, 7}));
    EXPECT_FALSE(p->hadClue);  // null counts as absent
    EXPECT_EQ(p->clue, nullptr);

    // Inactive nodes are built; their components come in depth-first order.
    GameObject* lamp = level->Find("points/hidden/台灯");
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(level->Find("points/hidden")->activeSelf());
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_EQ(lamp->componentCount(), 2u);
    const std::vector<Probe*> probes = level->GetComponentsInChildren<Probe>(true);
    // Two, because the one under the inactive node is included. The photo's comes first, as its
    // node stands before "hidden" in the file.
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0], p);
    EXPECT_EQ(&probes[1]->gameObject(), lamp);
    EXPECT_EQ(probes[1]->text, "none");  // absent fields give the fallback
    EXPECT_EQ(probes[1]->offset, (Vec3{9, 9, 9}));
    ASSERT_NE(probes[1]->clue, nullptr);
    // Both components name the same path and get the same sprite object, although each field was
    // read separately.
    EXPECT_EQ(probes[1]->clue, lamp->GetComponent<SpriteRenderer>()->sprite);  // one load

    // Content data: never in the scene, never active, no hook ran.
    EXPECT_EQ(world.rootCount(), 0u);
    EXPECT_FALSE(level->inScene());
    // The photo's own node is not switched off in the file; it is inactive here because the tree
    // is not in a scene.
    EXPECT_FALSE(photo->activeInHierarchy());
    for (Probe* probe : probes) EXPECT_FALSE(probe->hookRan);
}

TEST_F(TemplateLoadingTest, ParsesOnceAndBuildsAFreshTreeEachTime) {
    Write("book/t", R"({"name": "first", "children": [{"name": "child"}]})");
    auto one = resources.LoadTemplate("book/t", world);
    ASSERT_NE(one, nullptr);
    // Overwrites the file between the loads. A second read would give the name "second" and no
    // children.
    Write("book/t", R"({"name": "second"})");
    auto two = resources.LoadTemplate("book/t", world);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->name(), "first");  // the file was not read again
    EXPECT_NE(two->child(0), one->child(0));
    // Renaming a child of the first tree must not show in the second; it would if the two shared
    // nodes.
    one->child(0)->SetName("renamed");
    EXPECT_EQ(two->child(0)->name(), "child");
}

TEST_F(TemplateLoadingTest, ABrokenFileIsReadAgainOnceFixed) {
    // The text ends in the middle of a value, so it does not parse, and nothing may be kept under
    // this path.
    Write("book/t", R"({"name": )");
    {
        LogCapture log;
        EXPECT_EQ(resources.LoadTemplate("book/t", world), nullptr);
    }
    Write("book/t", R"({"name": "fixed"})");
    auto fixed = resources.LoadTemplate("book/t", world);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->name(), "fixed");
}

// LoadTemplate without a world argument builds in the one given to SetWorld, and fails with an
// error as long as there is none.
TEST_F(TemplateLoadingTest, BuildsInTheBoundWorld) {
    Write("book/t", R"({"name": "t"})");
    {
        LogCapture log;
        EXPECT_EQ(resources.LoadTemplate("book/t"), nullptr);
        EXPECT_TRUE(log.HasError("no world"));
    }
    // A plain pointer to the fixture's world, which has to exist for as long as templates are
    // loaded through it.
    resources.SetWorld(&world);
    auto t = resources.LoadTemplate("book/t");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(&t->world(), &world);
}

TEST_F(TemplateLoadingTest, EveryProblemNamesTheFileThePlaceAndWhatWasWrong) {
    struct Case {
        const char* name;
        const char* json;  // null: no file
        // The path handed to LoadTemplate, without an ending; the file is written under the same
        // path when there is one.
        std::string path;
        // Each of these has to occur in some logged error, though not all in the same one.
        std::vector<std::string> fragments;
    };
    // The object is level 1 and the children list, whose bracket is column 27, is level 2. Level
    // 65 is then the 63rd of the 200 brackets, at column 27 + 63 = 90. The text lives in a
    // variable because the table keeps just a pointer to it.
    const std::string tooDeep =
        "{\"name\": \"r\", \"children\": [" + std::string(200, '[') + std::string(200, ']') + "]}";
    const Case cases[] = {
        {"missing file", nullptr, "book/none", {"content template 'book/none' not found"}},
        {"unsafe path", nullptr, "../x", {"refused", "'../x'"}},
        {"malformed JSON",
         "{\n  \"name\": \"x\",\n  \"children\": [\n}",
         "book/t",
         {"book/t.json: not valid JSON at line 4, column 1: syntax error"}},
        {"a number too large for a double",
         "{\"name\": \"r\",\n \"position\": [1e400, 0]}",
         "book/t",
         {"book/t.json: not valid JSON at line 2, column 15: number overflow parsing '1e400'"}},
        {"a number too large for a float",
         R"({"name": "r", "position": [1e39, 0]})",
         "book/t",
         {"position: bad position: expected [x, y] or [x, y, z] of numbers within the range of a "
          "float"}},
        {"nested too deep",
         tooDeep.c_str(),
         "book/t",
         {"book/t.json: not valid JSON at line 1, column 90: values nest deeper than 64 levels"}},
        {"root not an object", "[1, 2]", "book/t", {"(root)", "expected an object node"}},
        {"missing name",
         R"({"name": "r", "children": [{"active": true}]})",
         "book/t",
         {"children[0].name: missing name"}},
        {"name not a string", R"({"name": 7})", "book/t", {"name: expected a string"}},
        {"bad position",
         R"({"name": "r", "children": [{"name": "c", "position": [1]}]})",
         "book/t",
         {"children[0].position: bad position"}},
        {"bad scale", R"({"name": "r", "scale": [1, "2"]})", "book/t", {"scale: bad scale"}},
        {"bad rotation",
         R"({"name": "r", "rotation": "90"})",
         "book/t",
         {"rotation: bad rotation"}},
        {"bad active",
         R"({"name": "r", "active": 0})",
         "book/t",
         {"active: expected true or false"}},
        {"unknown node field",
         R"({"name": "r", "childern": []})",
         "book/t",
         {"childern: unknown node field"}},
        {"children not a list",
         R"({"name": "r", "children": {}})",
         "book/t",
         {"children: expected a list"}},
        {"unknown component type",
         R"({"name": "r", "children": [{"name": "a"}, {"name": "b"}, {"name": "c",
             "components": [{"type": "Nope"}]}]})",
         "book/t",
         {"children[2].components[0].type: unknown component type 'Nope'"}},
        {"component without type",
         R"({"name": "r", "components": [{"text": "x"}]})",
         "book/t",
         {"components[0].type: missing component type"}},
        {"wrong field type",
         R"({"name": "r", "components": [{"type": "Probe", "text": 5}]})",
         "book/t",
         {"components[0].text: expected a string, got number"}},
        {"float for an int",
         R"({"name": "r", "components": [{"type": "Probe", "count": 3.5}]})",
         "book/t",
         {"components[0].count: expected an integer"}},
        {"bad vector field",
         R"({"name": "r", "components": [{"type": "Probe", "offset": [1, 2, 3, 4]}]})",
         "book/t",
         {"components[0].offset: expected [x, y] or [x, y, z]"}},
        {"bad list entry",
         R"({"name": "r", "components": [{"type": "Probe", "ids": [1, "x"]}]})",
         "book/t",
         {"components[0].ids[1]: expected an integer"}},
        {"sprite that does not load",
         R"({"name": "r", "children": [{"name": "a", "components": [
             {"type": "SpriteRenderer", "sprite": "book/nope"}]}]})",
         "book/t",
         {"children[0].components[0].sprite: sprite 'book/nope' could not be loaded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases that have a file all write it to book/t. With a shared Resources, a text that
        // parsed in one case would be used again in the next instead of the new file.
        Resources res({folder.path()});
        RegisterProbe(res.components());
        // Stays empty when the case has no file, and the check for the file's name is then
        // skipped.
        const std::string file = c.json ? Write(c.path, c.json) : std::string();
        LogCapture log;
        EXPECT_EQ(res.LoadTemplate(c.path, world), nullptr);
        // Stops the test here if nothing was logged, since the checks below would have no errors
        // to look through.
        ASSERT_FALSE(log.errors().empty());
        std::string all;
        for (const auto& e : log.errors()) all += e + "\n";
        for (const std::string& f : c.fragments)
            EXPECT_TRUE(log.HasError(f)) << f << " in\n" << all;
        if (c.json) {
            bool named = false;
            // One error with the full path is enough, as a problem can be logged by more than one
            // step: a sprite that does not load may also be reported by the picture's own load.
            for (const auto& e : log.errors()) named = named || e.find(file) != std::string::npos;
            EXPECT_TRUE(named) << all;
        }
    }
}

TEST_F(TemplateLoadingTest, ReportsEveryProblemOfAFileAtOnce) {
    // Two faulty nodes with three problems: the first has no name and a bad position, the second
    // an unknown component type. Building must go on after each of them, so that an author can
    // mend the file in one pass.
    Write("book/t", R"({"name": "r", "children": [{"position": "x"}, {"name": "b",
        "components": [{"type": "Nope"}]}]})");
    LogCapture log;
    EXPECT_EQ(resources.LoadTemplate("book/t", world), nullptr);
    EXPECT_TRUE(log.HasError("children[0].name"));
    EXPECT_TRUE(log.HasError("children[0].position"));
    EXPECT_TRUE(log.HasError("children[1].components[0].type"));
}

}  // namespace
}  // namespace qw
