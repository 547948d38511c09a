/*
 * Turns a built level into its files: two pictures, a clue image when there is one, and a JSON
 * template that refers to the pictures by path. LevelTemplateJson only builds text, which lets the
 * level builder judge the same template that WriteLevel later saves. Both take their paths from
 * Base, so the sprite names in the template match the files on disk.
 */
#include "tools/bookgen/book/level_writer.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/bookgen/book/clue.hpp"
#include "tools/bookgen/book/image_io.hpp"

namespace bookgen {
namespace {

using nlohmann::ordered_json;

// Rounds to a whole pixel first, so 123.5 pixels give 1.24 units.
double Units(double pixels) {
    return std::round(pixels) / 100.0;
}

std::string Base(int chapterId, int levelId) {
    return "book/chapter" + std::to_string(chapterId) + "/level" + std::to_string(levelId);
}

ordered_json PictureNode(const std::string& name, const std::string& sprite) {
    return {
        {"name", name},
        {"components", ordered_json::array({{{"type", "SpriteRenderer"}, {"sprite", sprite}}})}};
}

}  // namespace

std::string LevelTemplateJson(const Level& level, int chapterId, int levelId) {
    const std::string base = Base(chapterId, levelId);
    ordered_json points = ordered_json::array();
    for (const Difference& d : level.differences) {
        const double x = Units(d.hotspot.cx - kPictureWidth / 2.0);
        // Pixel rows count downwards but y here grows upwards, hence the swapped subtraction: a
        // hotspot 100 pixels above the middle gets y = 1.
        const double y = Units(kPictureHeight / 2.0 - d.hotspot.cy);
        // The first difference is the level's key clue.
        const ordered_json clue = &d == &level.differences.front()
                                      ? ordered_json(ClueSpritePath(chapterId, levelId))
                                      : ordered_json(nullptr);
        ordered_json component = {{"type", "DifPoint"},
                                  {"text", d.text},
                                  {"enName", std::string(d.kind->en)},
                                  {"spriteClue", clue},
                                  {"kind", ChangeName(d.change)}};
        points.push_back({{"name", std::string(d.kind->zh)},
                          {"position", {x, y, 0}},
                          {"components", ordered_json::array({component})}});
    }
    ordered_json root = {
        {"name", "level" + std::to_string(levelId)},
        {"children", ordered_json::array({PictureNode("a", base + "/a"),
                                          PictureNode("b", base + "/b"),
                                          {{"name", "points"}, {"children", points}}})}};
    return root.dump(2) + "\n";
}

bool WriteLevel(const Level& level, const std::string& root, int chapterId, int levelId) {
    const std::string base = root + "/" + Base(chapterId, levelId);
    // Reuses the picture that was checked, if kept. The extra reference is needed because both
    // Picture owners release the surface when destroyed.
    Picture a(level.pictureA ? cairo_surface_reference(level.pictureA.get())
                             : RenderScene(level.a));
    Picture b(level.pictureB ? cairo_surface_reference(level.pictureB.get())
                             : RenderScene(level.b));
    Picture clue(RenderClue(level));
    // The template goes last: a failed image write stops the chain and leaves the JSON as it was.
    // A null clue is skipped and does not count as failure.
    return WritePng(a.get(), base + "/a.png") && WritePng(b.get(), base + "/b.png") &&
           (!clue || WritePng(clue.get(), base + "/clue.png")) &&
           WriteTextIfChanged(base + ".json", LevelTemplateJson(level, chapterId, levelId));
}

}  // namespace bookgen
