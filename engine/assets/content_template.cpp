/*
 * Turns the text of a JSON content template into a shared read-only document, then builds a
 * detached object tree from it on request. ParseTemplate runs once for a text; BuildTemplate can
 * then run repeatedly on the result, with a new TreeBuilder each time, so no build state carries
 * over. The builder walks the nodes depth first and gives each component to the factory through a
 * JsonFieldReader. Builder and readers add to one Problems list and carry on with fallbacks after
 * a fault, so one build can report several. The list is checked at the end, and a single entry
 * discards the tree.
 */
#include "engine/assets/content_template.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/assets/component_factory.hpp"
#include "engine/assets/json_file.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace qw {

using Json = nlohmann::json;

// The header only declares this type, so callers hold it by shared_ptr without including the JSON
// library. It has no mutating members: builds read root() by reference, and the template must
// outlive each BuildTemplate call that uses it.
class ParsedTemplate {
  public:
    ParsedTemplate(std::string file, Json root) : file_(std::move(file)), root_(std::move(root)) {}
    const std::string& file() const { return file_; }
    const Json& root() const { return root_; }

  private:
    std::string file_;
    Json root_;
};

namespace {

// At the root `where` is empty and the key stands alone, so no path starts with a dot: "name"
// there, "children[2].name" further down.
std::string Join(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

// The place of a list element, counted from 0: Index("children[2]", "components", 0) gives
// "children[2].components[0]", which then serves as the `where` of everything inside that element.
std::string Index(const std::string& where, std::string_view key, std::size_t i) {
    return Join(where, key) + "[" + std::to_string(i) + "]";
}

// The problems found while building one template, each with its place in the file.
class Problems {
  public:
    void Add(const std::string& where, std::string_view what) {
        lines_.push_back(where + ": " + std::string(what));
    }
    bool empty() const { return lines_.empty(); }
    void Report(const std::string& file) const {
        for (const auto& l : lines_) Log::Error(file + ": " + l);
    }

  private:
    std::vector<std::string> lines_;
};

// The library names integers and floats alike "number", so 2.5 in an integer field reads "expected
// an integer, got number".
std::string Got(const Json& j) {
    return std::string(", got ") + j.type_name();
}

// [x, y] or [x, y, z] of numbers; a missing z is fallback.z.
bool ReadVec3(const Json& j, Vec3 fallback, Vec3& out) {
    // The count and every element are checked before `out` is written, so a failed read leaves
    // `out` as it was.
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    for (const auto& e : j)
        if (!FitsFloat(e)) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : fallback.z};
    return true;
}

// Accepts a value only if an int holds it exactly: 3 and 3.0 give 3, while 2.5 and 3000000000 are
// refused. `out` is written only on success.
bool ReadInt(const Json& j, int& out) {
    if (j.is_number_integer()) {
        // is_number_integer() is also true for unsigned values, which is how the parser stores
        // integers without a minus sign. They are compared as unsigned first, because a value
        // above the int64 range would turn negative if read as int64.
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
            out = static_cast<int>(u);
            return true;
        }
        const auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // The range is tested before the cast, since converting a double outside the range of int
        // is undefined behaviour.
        if (std::floor(d) != d || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

// Reads one component's JSON object for its builder. It refers to the object, the resources and
// the problem list without owning them, and BuildComponent keeps it on the stack, so a builder
// must not store the reader for use after it returns.
class JsonFieldReader final : public FieldReader {
  public:
    JsonFieldReader(const Json& object, std::string where, Resources& resources, Problems& problems)
        : object_(object), where_(std::move(where)), resources_(resources), problems_(problems) {}

    bool Has(std::string_view field) const override { return Find(field) != nullptr; }

    std::string GetString(std::string_view field, std::string_view fallback) override {
        const Json* j = Find(field);
        if (!j) return std::string(fallback);
        if (!j->is_string()) {
            // The fallback only lets the builder carry on; the recorded problem already makes
            // BuildTemplate return nullptr. The other getters work the same way.
            Wrong(field, "a string", *j);
            return std::string(fallback);
        }
        return j->get<std::string>();
    }

    float GetFloat(std::string_view field, float fallback) override {
        const Json* j = Find(field);
        if (!j) return fallback;
        // A valid JSON number can still be too large here: 1e39 fits a double but not a float.
        if (!FitsFloat(*j)) {
            Wrong(field, "a number within the range of a float", *j);
            return fallback;
        }
        return j->get<float>();
    }

    int GetInt(std::string_view field, int fallback) override {
        const Json* j = Find(field);
        if (!j) return fallback;
        int v = 0;
        if (!ReadInt(*j, v)) {
            Wrong(field, "an integer", *j);
            return fallback;
        }
        return v;
    }

    bool GetBool(std::string_view field, bool fallback) override {
        const Json* j = Find(field);
        if (!j) return fallback;
        if (!j->is_boolean()) {
            Wrong(field, "true or false", *j);
            return fallback;
        }
        return j->get<bool>();
    }

    Vec3 GetVec3(std::string_view field, Vec3 fallback) override {
        const Json* j = Find(field);
        if (!j) return fallback;
        Vec3 v;
        if (!ReadVec3(*j, fallback, v)) {
            // Error is used instead of Wrong because the value may well be a list with a bad count
            // or element, and "got array" would not help.
            Error(field, "expected [x, y] or [x, y, z] of numbers within the range of a float");
            return fallback;
        }
        return v;
    }

    std::vector<std::string> GetStringList(std::string_view field) override {
        std::vector<std::string> out;
        const Json* j = List(field, "a list of strings");
        if (!j) return out;
        for (std::size_t i = 0; i < j->size(); ++i) {
            const Json& e = (*j)[i];
            if (!e.is_string()) {
                // A bad element is reported under its own index and skipped, so later ones are
                // still checked. The result may then be shorter than the JSON list, with its
                // indexes shifted.
                problems_.Add(Index(where_, field, i), "expected a string" + Got(e));
                continue;
            }
            out.push_back(e.get<std::string>());
        }
        return out;
    }

    std::vector<int> GetIntList(std::string_view field) override {
        std::vector<int> out;
        const Json* j = List(field, "a list of integers");
        if (!j) return out;
        for (std::size_t i = 0; i < j->size(); ++i) {
            int v = 0;
            if (!ReadInt((*j)[i], v)) {
                problems_.Add(Index(where_, field, i), "expected an integer" + Got((*j)[i]));
                continue;
            }
            out.push_back(v);
        }
        return out;
    }

    SpritePtr GetSprite(std::string_view field) override {
        const std::string path = GetString(field, {});
        // A field of the wrong type has already been reported by GetString and comes back empty,
        // so returning here avoids a second error. An empty string means no sprite and is not an
        // error.
        if (!Has(field) || path.empty()) return nullptr;
        SpritePtr sprite = resources_.LoadSprite(path);
        if (!sprite) Error(field, "sprite '" + path + "' could not be loaded");
        return sprite;
    }

    void Error(std::string_view field, std::string_view what) override {
        problems_.Add(Join(where_, field), what);
    }

  private:
    // The one place where null counts as absent for component fields; the getters and Has all go
    // through it. The pointer leads into the parsed document and is not owned.
    const Json* Find(std::string_view field) const {
        auto it = object_.find(field);
        if (it == object_.end() || it->is_null()) return nullptr;
        return &*it;
    }
    // nullptr means either absent or not a list; the second has been reported by then, so callers
    // just return an empty list.
    const Json* List(std::string_view field, std::string_view expected) {
        const Json* j = Find(field);
        if (j && !j->is_array()) {
            Wrong(field, expected, *j);
            return nullptr;
        }
        return j;
    }
    void Wrong(std::string_view field, std::string_view expected, const Json& got) {
        Error(field, "expected " + std::string(expected) + Got(got));
    }

    const Json& object_;
    std::string where_;
    Resources& resources_;
    Problems& problems_;
};

// Node checks each key against this list, so a new node field has to be added here as well as read
// there, or templates using it fail as having an unknown field.
constexpr std::string_view kNodeFields[] = {"name",  "active",     "position", "rotation",
                                            "scale", "components", "children"};

// Builds one tree and gathers its problems. The list is never cleared, so a second tree from the
// same builder would inherit the first one's faults.
class TreeBuilder {
  public:
    TreeBuilder(World& world, const ComponentFactory& factory, Resources& resources)
        : world_(world), factory_(factory), resources_(resources) {}

    const Problems& problems() const { return problems_; }

    // Builds a node under parent, or the detached root when parent is null. The tree's depth
    // is bounded by ParseJsonFile, and so is this recursion.
    std::unique_ptr<GameObject> Node(const Json& j, const std::string& where, GameObject* parent) {
        if (!j.is_object()) {
            problems_.Add(where.empty() ? "(root)" : where, "expected an object node" + Got(j));
            return nullptr;
        }
        // Unknown keys are reported rather than ignored, so a misspelt "postion" fails the
        // template instead of silently leaving the object at the origin.
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (std::string_view f : kNodeFields) known = known || it.key() == f;
            if (!known) problems_.Add(Join(where, it.key()), "unknown node field");
        }

        // With a missing or wrong name the node is still built under an empty one, so that its
        // components and children are checked too.
        std::string name;
        auto nameIt = j.find("name");
        if (nameIt == j.end()) {
            problems_.Add(Join(where, "name"), "missing name");
        } else if (!nameIt->is_string()) {
            problems_.Add(Join(where, "name"), "expected a string" + Got(*nameIt));
        } else {
            name = nameIt->get<std::string>();
        }

        bool active = true;
        if (auto it = j.find("active"); it != j.end()) {
            if (it->is_boolean()) {
                active = it->get<bool>();
            } else {
                problems_.Add(Join(where, "active"), "expected true or false" + Got(*it));
            }
        }

        // Only the root is owned here. A child belongs to its parent through AddChild, so `root`
        // stays null for it and `obj` is a plain pointer used while filling it in.
        std::unique_ptr<GameObject> root;
        GameObject* obj = nullptr;
        if (parent) {
            obj = parent->AddChild(name, active);
        } else {
            root = world_.CreateDetached(name);
            obj = root.get();
            obj->SetActive(active);
        }

        Transform& t = obj->transform();
        // The transform is set before the components are built, so a builder that looks at it
        // finds the template's values. With [2, 3] as scale, z comes from Vec3::One(); the same
        // list as position takes z from Vec3{}.
        t.SetLocalPosition(Vector(j, where, "position", Vec3{}));
        t.SetLocalScale(Vector(j, where, "scale", Vec3::One()));
        if (auto it = j.find("rotation"); it != j.end()) {
            if (FitsFloat(*it)) {
                t.SetLocalRotation(it->get<float>());
            } else {
                problems_.Add(Join(where, "rotation"), "bad rotation: expected degrees" + Got(*it));
            }
        }

        // A node's components are built before its children, so a component builder cannot find
        // the child objects yet.
        if (const Json* list = Array(j, where, "components")) {
            for (std::size_t i = 0; i < list->size(); ++i)
                BuildComponent((*list)[i], Index(where, "components", i), *obj);
        }
        if (const Json* list = Array(j, where, "children")) {
            // The result is ignored on purpose: it is null for every child, good or bad, and
            // faults show only in problems_.
            for (std::size_t i = 0; i < list->size(); ++i)
                Node((*list)[i], Index(where, "children", i), obj);
        }
        return root;
    }

  private:
    // Unlike a component field, a node field that is null does not count as absent: ReadVec3
    // refuses it and it is reported. Array treats null the same way.
    Vec3 Vector(const Json& j, const std::string& where, std::string_view key, Vec3 fallback) {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        Vec3 v;
        if (ReadVec3(*it, fallback, v)) return v;
        problems_.Add(Join(where, key), "bad " + std::string(key) +
                                            ": expected [x, y] or [x, y, z] of numbers within "
                                            "the range of a float");
        return fallback;
    }

    const Json* Array(const Json& j, const std::string& where, std::string_view key) {
        auto it = j.find(key);
        if (it == j.end()) return nullptr;
        if (!it->is_array()) {
            problems_.Add(Join(where, key), "expected a list" + Got(*it));
            return nullptr;
        }
        return &*it;
    }

    // Adds one component to `obj`, or records why it could not. Each fault ends only this
    // component; the caller goes on to the next in the list.
    void BuildComponent(const Json& c, const std::string& where, GameObject& obj) {
        if (!c.is_object()) {
            problems_.Add(where, "expected a component object" + Got(c));
            return;
        }
        auto typeIt = c.find("type");
        if (typeIt == c.end()) {
            problems_.Add(Join(where, "type"), "missing component type");
            return;
        }
        if (!typeIt->is_string()) {
            problems_.Add(Join(where, "type"), "expected a string" + Got(*typeIt));
            return;
        }
        const std::string type = typeIt->get<std::string>();
        // The reader gets the whole component object, "type" included, and this component's path,
        // so an error on "sprite" reads "components[0].sprite" for the root's first component.
        JsonFieldReader fields(c, where, resources_, problems_);
        if (!factory_.Build(type, obj, fields))
            problems_.Add(Join(where, "type"), "unknown component type '" + type + "'");
    }

    World& world_;
    const ComponentFactory& factory_;
    Resources& resources_;
    Problems problems_;
};

}  // namespace

// Checks only that the text is valid JSON within the depth limit. Unknown fields, wrong types and
// missing names come to light in BuildTemplate, on every build.
std::shared_ptr<const ParsedTemplate> ParseTemplate(const std::string& file,
                                                    std::string_view text) {
    std::string error;
    std::optional<Json> root = ParseJsonFile(file, text, error);
    if (!root) {
        Log::Error(error);
        return nullptr;
    }
    return std::make_shared<const ParsedTemplate>(file, std::move(*root));
}

// On any problem the partly built root is destroyed on return together with its children, so the
// caller gets a complete tree or nothing.
std::unique_ptr<GameObject> BuildTemplate(const ParsedTemplate& parsed, World& world,
                                          const ComponentFactory& factory, Resources& resources) {
    TreeBuilder builder(world, factory, resources);
    std::unique_ptr<GameObject> root = builder.Node(parsed.root(), "", nullptr);
    if (!builder.problems().empty()) {
        builder.problems().Report(parsed.file());
        return nullptr;
    }
    return root;
}

}  // namespace qw
