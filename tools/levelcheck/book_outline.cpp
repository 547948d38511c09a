/*
 * Reads the book outline from JSON text and builds the resource paths of its levels.
 * ParseBookOutline passes ReadOutline to ReadJsonObject, and ReadOutline checks the values it
 * copies. The first unusable size or chapter ends the reading with nullopt and a reason in error,
 * so a half-read book is not returned.
 */
#include "tools/levelcheck/book_outline.hpp"

#include "tools/levelcheck/json_object.hpp"

namespace qw::levelcheck {
namespace {

using nlohmann::json;

// A missing key counts as success and leaves out empty, so callers can tell "not given" from a
// size.
bool ReadSize(const json& root, const char* key, std::optional<PixelSize>& out,
              std::string& error) {
    if (!root.contains(key)) return true;
    const json& v = root[key];
    // The type tests must come before get, and the range is tested as long long so that a huge
    // number is refused before the narrowing to int below.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer() ||
        v[0].get<long long>() <= 0 || v[1].get<long long>() <= 0 ||
        v[0].get<long long>() > 100000 || v[1].get<long long>() > 100000) {
        error = std::string("\"") + key + "\" must be [width, height] in whole pixels";
        return false;
    }
    out = PixelSize{v[0].get<int>(), v[1].get<int>()};
    return true;
}

std::optional<BookOutline> ReadOutline(const json& root, std::string& error) {
    BookOutline book;
    if (root.contains("bookName") && root["bookName"].is_string()) book.bookName = root["bookName"];
    if (!ReadSize(root, "pictureSize", book.pictureSize, error) ||
        !ReadSize(root, "hotspotSize", book.hotspotSize, error))
        return std::nullopt;
    if (!root.contains("chapters") || !root["chapters"].is_array()) {
        error = "\"chapters\" must be a list";
        return std::nullopt;
    }
    const json& chapters = root["chapters"];
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const json& c = chapters[i];
        const std::string where = "chapter " + std::to_string(i + 1);
        // Zero levels is allowed, for a chapter without content. The message counts chapters from
        // 1, like the chapter ids.
        if (!c.is_object() || !c.contains("levelCount") || !c["levelCount"].is_number_integer() ||
            c["levelCount"].get<long long>() < 0 || c["levelCount"].get<long long>() > 100000) {
            error = where + ": \"levelCount\" must be a whole number of levels";
            return std::nullopt;
        }
        BookChapter chapter;
        // A missing or non-text name is no error; it stays empty.
        if (c.contains("name") && c["name"].is_string()) chapter.name = c["name"];
        chapter.levelCount = c["levelCount"].get<int>();
        book.chapters.push_back(std::move(chapter));
    }
    return book;
}

}  // namespace

std::optional<BookOutline> ParseBookOutline(std::string_view file, std::string_view text,
                                            std::string& error) {
    return ReadJsonObject<BookOutline>(file, text, "outline", error, ReadOutline);
}

// Chapter 2, level 5 gives "book/chapter2/level5".
std::string LevelResourcePath(int chapter, int level) {
    return "book/chapter" + std::to_string(chapter) + "/level" + std::to_string(level);
}

}  // namespace qw::levelcheck
