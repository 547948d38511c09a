/*
 * Draws the object of a level's first difference alone as its clue picture, and writes each
 * chapter's list pairing levels with clue paths. The list is made from the book description alone,
 * so it needs no built level.
 */
#include "tools/bookgen/book/clue.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "tools/bookgen/book/image_io.hpp"
#include "tools/bookgen/book/prop.hpp"

namespace bookgen {

std::string ClueSpritePath(int chapterId, int levelId) {
    return "book/chapter" + std::to_string(chapterId) + "/level" + std::to_string(levelId) +
           "/clue";
}

cairo_surface_t* RenderClue(const Level& level) {
    if (level.differences.empty()) return nullptr;
    Prop p = level.differences.front().object;
    constexpr double kRoom = kClueSize - 24;  // what the drawing and its shadow may take
    // The tighter side sets the scale, and small objects are enlarged too. An object 272 by 136
    // gets min(0.5, 1) = 0.5 and is drawn 136 by 68.
    p.scale = std::min(kRoom / p.kind->w, kRoom / p.kind->h);
    p.x = kClueSize / 2.0;
    // For a drawn height of 68 the foot goes to (160 + 68) / 2 = 114, so the object spans 46 to
    // 114, centred on 80.
    p.y =
        p.kind->anchor == Anchor::Bottom ? (kClueSize + p.kind->h * p.scale) / 2 : kClueSize / 2.0;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kClueSize, kClueSize);
    cairo_t* cr = cairo_create(s);
    DrawProp(cr, p);
    cairo_destroy(cr);
    return s;
}

std::string ClueListJson(const ChapterDesc& chapter) {
    nlohmann::ordered_json clues = nlohmann::ordered_json::array();
    for (const LevelDesc& l : chapter.levels)
        clues.push_back({{"spClue", ClueSpritePath(chapter.id, l.id)}, {"levelId", l.id}});
    return nlohmann::ordered_json{{"clues", clues}}.dump(2) + "\n";
}

bool WriteClueLists(const BookDesc& book, const std::string& root) {
    bool ok = true;
    // The write stands before the && so that it runs even after an earlier chapter failed; the
    // other way round, one failure would skip the rest.
    for (const ChapterDesc& c : book.chapters)
        ok = WriteTextIfChanged(root + "/book/chapter" + std::to_string(c.id) + "/clues.json",
                                ClueListJson(c)) &&
             ok;
    return ok;
}

}  // namespace bookgen
