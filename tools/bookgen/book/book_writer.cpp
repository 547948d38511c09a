/*
 * Turns the loaded book into its JSON outline, with chapters in book order and keys in the order
 * written here. Building the text is separate from writing it, which is left to
 * WriteTextIfChanged.
 */
#include "tools/bookgen/book/book_writer.hpp"

#include <nlohmann/json.hpp>

#include "tools/bookgen/book/image_io.hpp"

namespace bookgen {

std::string BookOutlineJson(const BookDesc& book) {
    using nlohmann::ordered_json;
    // Declared as an array from the start, so that an empty list comes out as [] and not null; the
    // same holds for a chapter's comics.
    ordered_json chapters = ordered_json::array();
    for (const ChapterDesc& c : book.chapters) {
        ordered_json comics = ordered_json::array();
        for (const ComicDesc& comic : c.comics) comics.push_back(comic.level);
        chapters.push_back({{"name", c.name},
                            {"levelCount", static_cast<int>(c.levels.size())},
                            {"comicLevelIds", comics}});
    }
    ordered_json root = {{"bookName", book.bookName},
                         {"pictureSize", {kPictureWidth, kPictureHeight}},
                         {"hotspotSize", {book.hotspotSize, book.hotspotSize}},
                         {"chapters", chapters}};
    return root.dump(2) + "\n";
}

bool WriteBookOutline(const BookDesc& book, const std::string& path) {
    return WriteTextIfChanged(path, BookOutlineJson(book));
}

}  // namespace bookgen
