/*
 * Turns a template's JSON into a LevelTemplate plus a list of problems. TemplateReader walks the
 * object tree, collecting points from the DifPoint components below the root, and then looks up
 * pictures A and B among the root's direct children. Most faults are noted and the walk goes on,
 * so one run can report many of them. The level is set once both sprites are known, which means a
 * result can hold a level and problems side by side.
 */
#include "tools/levelcheck/level_template.hpp"

#include <nlohmann/json.hpp>

#include "engine/assets/json_file.hpp"
#include "engine/assets/resources.hpp"

namespace qw::levelcheck {
namespace {

using nlohmann::json;

// Builds the path by which problems name a node. The third child of "level" without a usable name
// becomes "level/<child 2>", and a nameless root "<root>". The path is therefore never empty, and
// an empty parentPath marks the root.
std::string LabelOf(const json& node, const std::string& parentPath, std::size_t index) {
    const auto name = node.is_object() ? node.find("name") : node.end();
    if (node.is_object() && name != node.end() && name->is_string() &&
        !name->get<std::string>().empty())
        return parentPath.empty() ? name->get<std::string>()
                                  : parentPath + "/" + name->get<std::string>();
    const std::string self = "<child " + std::to_string(index) + ">";
    return parentPath.empty() ? "<root>" : parentPath + "/" + self;
}

class TemplateReader {
  public:
    // Keeps a reference, so out must outlive the reader. The count of points without position is
    // never reset; use one reader for each template.
    explicit TemplateReader(ParsedTemplate& out) : out_(out) {}

    void ReadRoot(const json& root) {
        if (!root.is_object()) {
            Problem("the template is not a JSON object");
            return;
        }
        LevelTemplate level;
        ReadNode(root, "", 0, level, true);
        if (root.contains("name") && root["name"].is_string()) level.name = root["name"];
        ReadPicture(root, "a", level.spriteA);
        ReadPicture(root, "b", level.spriteB);
        // A point dropped for its bad position still counts here, which avoids a second,
        // misleading message. A DifPoint on the root counts in neither number, so it brings this
        // problem as well.
        if (level.points.empty() && pointsWithoutPosition_ == 0)
            Problem("the template holds no DifPoint");
        // Without both sprites the points read so far are discarded, while their problems stay in
        // the list.
        if (!level.spriteA.empty() && !level.spriteB.empty()) out_.level = std::move(level);
    }

  private:
    // A point of -1 means the problem belongs to no single point; otherwise it is an index into
    // the level's points.
    void Problem(std::string message, int point = -1) {
        out_.problems.push_back({std::move(message), point});
    }

    // [1, 2] and [1, 2, 3] pass; [1] and [1, true] do not.
    static bool IsVector(const json& v) {
        if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
        for (const auto& c : v)
            if (!c.is_number()) return false;
        return true;
    }

    // Checks a node's fields one by one without stopping at a bad one, then reads its components
    // and after them its children. Points are thus numbered parent first, in file order, and
    // problems refer to them by that number. Only a node that is not an object is given up at
    // once, since nothing can be looked up in it.
    void ReadNode(const json& node, const std::string& parentPath, std::size_t index,
                  LevelTemplate& level, bool isRoot) {
        const std::string path = LabelOf(node, parentPath, index);
        if (!node.is_object()) {
            Problem(path + ": an object node must be a JSON object");
            return;
        }
        const auto name = node.find("name");
        if (name == node.end() || !name->is_string())
            Problem(path + ": the node has no \"name\"");
        else if (name->get<std::string>().empty())
            Problem(path + ": the node's \"name\" is empty");
        if (node.contains("active") && !node["active"].is_boolean())
            Problem(path + ": \"active\" must be true or false");
        if (node.contains("position") && !IsVector(node["position"]))
            Problem(path + ": \"position\" must be [x, y] or [x, y, z]");
        if (node.contains("scale") && !IsVector(node["scale"]))
            Problem(path + ": \"scale\" must be [x, y] or [x, y, z]");
        if (node.contains("rotation") && !node["rotation"].is_number())
            Problem(path + ": \"rotation\" must be a number");
        if (node.contains("components")) {
            const json& comps = node["components"];
            if (!comps.is_array()) {
                Problem(path + ": \"components\" must be a list");
            } else {
                for (std::size_t i = 0; i < comps.size(); ++i) {
                    const json& c = comps[i];
                    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                        Problem(path + ": component " + std::to_string(i) + " has no \"type\"");
                        continue;
                    }
                    // A node with two DifPoint components yields two points with the same path and
                    // position.
                    if (c["type"] == "DifPoint") {
                        if (isRoot)
                            Problem(path + ": a DifPoint must sit below the root, not on it");
                        else
                            ReadPoint(node, c, path, level);
                    }
                }
            }
        }
        if (node.contains("children")) {
            const json& kids = node["children"];
            if (!kids.is_array()) {
                Problem(path + ": \"children\" must be a list");
                return;
            }
            for (std::size_t i = 0; i < kids.size(); ++i) ReadNode(kids[i], path, i, level, false);
        }
    }

    void ReadPoint(const json& node, const json& c, const std::string& path, LevelTemplate& level) {
        LevelPoint p;
        p.nodePath = path;
        if (node.contains("name") && node["name"].is_string()) p.name = node["name"];
        // A missing position becomes an empty list, which fails IsVector; the second branch does
        // not apply either, so the point is kept with the coordinates LevelPoint starts with. A
        // position that is present but malformed drops the point.
        const json pos = node.value("position", json::array());
        if (IsVector(pos)) {
            p.x = pos[0].get<double>();
            p.y = pos[1].get<double>();
            p.z = pos.size() > 2 ? pos[2].get<double>() : 0.0;
        } else if (node.contains("position")) {
            ++pointsWithoutPosition_;
            return;  // reported with the node; the point has nowhere to stand
        }
        // The index this point will have once it is added at the end. The code from here on must
        // not return early: the problems below already carry the index, and it would then name the
        // next point or none.
        const int index = static_cast<int>(level.points.size());
        if (p.name.empty()) Problem(path + ": a DifPoint's object needs a name", index);
        if (c.contains("enName") && c["enName"].is_string()) p.enName = c["enName"];
        if (!c.contains("enName") || !c["enName"].is_string())
            Problem(path + ": DifPoint has no \"enName\"", index);
        else if (p.enName.empty())
            Problem(path + ": DifPoint \"enName\" is empty", index);
        if (c.contains("text")) {
            if (c["text"].is_string())
                p.text = c["text"];
            else
                Problem(path + ": DifPoint \"text\" must be a string", index);
        }
        // Null counts as no clue, the same as leaving the key out. A path that IsSafePath refuses
        // is reported and not stored, so LoadLevel never tries to resolve it.
        if (c.contains("spriteClue") && !c["spriteClue"].is_null()) {
            if (!c["spriteClue"].is_string() ||
                !Resources::IsSafePath(c["spriteClue"].get<std::string>()))
                Problem(path + ": DifPoint \"spriteClue\" must be null or a resource path", index);
            else
                p.spriteClue = c["spriteClue"].get<std::string>();
        }
        // A string that is not in kPointKinds is reported yet still stored in kind; a value of
        // another type leaves kind as it was.
        if (c.contains("kind")) {
            bool known = false;
            if (c["kind"].is_string()) {
                p.kind = c["kind"];
                for (const char* k : kPointKinds) known = known || p.kind == k;
            }
            if (!known)
                Problem(path +
                            ": DifPoint \"kind\" must be one of removed, added, recoloured, "
                            "moved, resized, mirrored",
                        index);
        }
        level.points.push_back(std::move(p));
    }

    // Sets sprite as its last step, after the checks have passed. On any failure it stays empty
    // and a problem is added; ReadRoot relies on this to tell whether the level is usable.
    void ReadPicture(const json& root, const char* childName, std::string& sprite) {
        const std::string what = std::string("child \"") + childName + "\"";
        // Points into root, which is const and outlives the call, so nothing is copied. The first
        // direct child of that name wins; deeper nodes are not searched.
        const json* child = nullptr;
        if (root.contains("children") && root["children"].is_array())
            for (const auto& c : root["children"])
                if (c.is_object() && c.contains("name") && c["name"] == childName) {
                    child = &c;
                    break;
                }
        if (child == nullptr) {
            Problem("the root has no " + what + " (picture " + (childName[0] == 'a' ? "A" : "B") +
                    ")");
            return;
        }
        // Here too the first match counts: a second SpriteRenderer on the same child is ignored.
        const json* renderer = nullptr;
        if (child->contains("components") && (*child)["components"].is_array())
            for (const auto& comp : (*child)["components"])
                if (comp.is_object() && comp.contains("type") && comp["type"] == "SpriteRenderer") {
                    renderer = &comp;
                    break;
                }
        if (renderer == nullptr) {
            Problem(what + " has no SpriteRenderer");
            return;
        }
        if (!renderer->contains("sprite") || !(*renderer)["sprite"].is_string() ||
            (*renderer)["sprite"].get<std::string>().empty()) {
            Problem(what + ": the SpriteRenderer has no \"sprite\"");
            return;
        }
        const std::string path = (*renderer)["sprite"];
        if (!Resources::IsSafePath(path)) {
            Problem(what + ": sprite '" + path + "' is not a valid resource path");
            return;
        }
        sprite = path;
    }

    ParsedTemplate& out_;
    int pointsWithoutPosition_ = 0;
};

}  // namespace

// A point named p1 with the enName "red ball" reads: point "p1" (red ball). Without an enName the
// brackets are left out.
std::string LevelPoint::Label() const {
    std::string s = "point \"" + name + "\"";
    if (!enName.empty()) s += " (" + enName + ")";
    return s;
}

ParsedTemplate ParseLevelTemplate(std::string_view text) {
    ParsedTemplate out;
    // The engine's reader names the place and the reason of any fault, a number too large and
    // values nested too deep included.
    std::string error;
    // The reader puts a file name in its messages; only the text is known here, so a fixed phrase
    // takes that place.
    const std::optional<json> root = ParseJsonFile("the template", text, error);
    if (!root) {
        out.problems.push_back({error, -1});
        return out;
    }
    // The reader fills out through its reference and copies the strings it keeps, so nothing in
    // the result depends on root.
    TemplateReader(out).ReadRoot(*root);
    return out;
}

}  // namespace qw::levelcheck
