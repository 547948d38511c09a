/*
 * Turns the book's outline from JSON text into a checked BookOutline, and that into chapter
 * objects. LoadBookOutline reads the file and hands its text to ParseBookOutline, where
 * ReadOutline walks the document and throws at the first fault; the fault is logged there and
 * becomes nullopt. A caller therefore gets a whole outline or none. BuildChapters makes no checks
 * of its own and relies on the ranges enforced during reading.
 */
#include "game/content/book_outline.hpp"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/assets/json_file.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/image_header.hpp"
#include "game/content/book_info.hpp"

namespace qw::game {
namespace {

using nlohmann::json;

// The most levels a chapter may have, and the largest picture or hotspot side in pixels.
constexpr int kMaxLevels = 1000;

// Carries a fault's text, without the file name, from any depth of the reading up to
// ParseBookOutline, which adds the name.
struct OutlineError {
    std::string what;
};

// An absent field gives the fallback, but a field that is present must be right: a JSON null is a
// fault, not a request for the default.
Vec2 ReadSize(const json& j, const char* field, Vec2 fallback) {
    const auto it = j.find(field);
    if (it == j.end()) return fallback;
    const json& v = *it;
    const auto side = [](const json& n) {
        // FitsFloat has to come first: get<double> on a string or a list throws the JSON library's
        // own exception, which the handler for OutlineError does not catch. A side of 0 is
        // refused, one of exactly kMaxImageSide is accepted.
        return FitsFloat(n) && n.get<double>() > 0 && n.get<double>() <= kMaxImageSide;
    };
    if (!v.is_array() || v.size() != 2 || !side(v[0]) || !side(v[1]))
        throw OutlineError{std::string(field) + ": expected [width, height] of numbers above 0 " +
                           "and up to " + std::to_string(kMaxImageSide) + ", got " +
                           JsonExcerpt(v)};
    return {v[0].get<float>(), v[1].get<float>()};
}

// The where text is put straight before the field name in the message, so it brings its own dot,
// as in "chapters[2]."; it is empty for a top-level field. An absent field gives an empty string
// and is no fault.
std::string ReadString(const json& j, const char* field, const std::string& where) {
    const auto it = j.find(field);
    if (it == j.end()) return {};
    if (!it->is_string())
        throw OutlineError{where + field + ": expected a string, got " + JsonExcerpt(*it)};
    return it->get<std::string>();
}

// A whole number from 1 to most, or nullopt.
std::optional<int> LevelNumber(const json& v, int most) {
    // 3.0 is a floating-point value to the JSON library and is refused, as is the string "3".
    if (!v.is_number_integer()) return std::nullopt;
    if (v.is_number_unsigned()) {
        // The range is tested in 64 bits before the cast to int. Cast first, 4294967297 would
        // become 1 and pass as a level.
        const auto n = v.get<std::uint64_t>();
        return n >= 1 && n <= static_cast<std::uint64_t>(most)
                   ? std::optional<int>(static_cast<int>(n))
                   : std::nullopt;
    }
    // The parser stores a whole number without a minus sign as unsigned, so parsed values that get
    // this far were written with one and fail the lower bound.
    const auto n = v.get<std::int64_t>();
    return n >= 1 && n <= most ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
}

BookOutline ReadOutline(const json& j) {
    if (!j.is_object()) throw OutlineError{"the outline is not a JSON object"};
    BookOutline out;
    out.bookName = ReadString(j, "bookName", "");
    // The defaults already in out serve as fallbacks, so an outline without sizes keeps 1040 x 780
    // and 150 x 150.
    out.pictureSize = ReadSize(j, "pictureSize", out.pictureSize);
    out.hotspotSize = ReadSize(j, "hotspotSize", out.hotspotSize);
    const auto chapters = j.find("chapters");
    if (chapters == j.end() || !chapters->is_array() || chapters->empty())
        throw OutlineError{"chapters: expected a non-empty list"};
    for (std::size_t i = 0; i < chapters->size(); ++i) {
        const json& c = (*chapters)[i];
        const std::string where = "chapters[" + std::to_string(i) + "]";
        if (!c.is_object()) throw OutlineError{where + ": expected an object"};
        ChapterOutline ch;
        ch.name = ReadString(c, "name", where + ".");
        const auto count = c.find("levelCount");
        // A missing count and a bad one both end as nullopt and share the message below.
        const std::optional<int> levels =
            count == c.end() ? std::nullopt : LevelNumber(*count, kMaxLevels);
        if (!levels)
            throw OutlineError{where + ".levelCount: expected a whole number from 1 to " +
                               std::to_string(kMaxLevels)};
        ch.levelCount = *levels;
        if (const auto comics = c.find("comicLevelIds"); comics != c.end()) {
            if (!comics->is_array())
                throw OutlineError{where + ".comicLevelIds: expected a list of level ids, got " +
                                   JsonExcerpt(*comics)};
            for (const json& id : *comics) {
                // The limit is this chapter's own count, which is why levelCount is read first:
                // with 20 levels, id 20 passes and 21 is a fault. Repeated ids are kept.
                const std::optional<int> level = LevelNumber(id, ch.levelCount);
                if (!level)
                    throw OutlineError{where + ".comicLevelIds: " + JsonExcerpt(id) +
                                       " is not a level of the chapter"};
                ch.comicLevelIds.push_back(*level);
            }
        }
        out.chapters.push_back(std::move(ch));
    }
    return out;
}

}  // namespace

std::optional<BookOutline> ParseBookOutline(const std::string& text, const std::string& fileName) {
    std::string error;
    const std::optional<json> doc = ParseJsonFile(fileName, text, error);
    if (!doc) {
        // ParseJsonFile was given the file name for its message, so none is added here, unlike for
        // the faults caught below.
        Log::Error(error);
        return std::nullopt;
    }
    try {
        return ReadOutline(*doc);
    } catch (const OutlineError& e) {
        Log::Error(fileName + ": " + e.what);
    }
    return std::nullopt;
}

std::optional<BookOutline> LoadBookOutline(const Resources& resources, const std::string& path) {
    const auto file = resources.Resolve(path, {".json"});
    if (!file) {
        Log::Error("book outline '" + path + ".json' not found under the asset folders");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // A file that could not be opened has its fail bit set by now. An empty file does not, and
    // goes on to the parser as empty text.
    if (!in.good() && !in.eof()) {
        Log::Error(*file + ": cannot be read");
        return std::nullopt;
    }
    return ParseBookOutline(ss.str(), *file);
}

// Chapters are added in outline order because BookInfo numbers them by position, not by object
// name; it also fills in their ids. Call this once for a book, before the first ChapterList call:
// a later child would be missing from the kept list, and a second run would add the chapters
// again.
void BuildChapters(GameObject& book, const BookOutline& outline) {
    for (std::size_t i = 0; i < outline.chapters.size(); ++i) {
        const ChapterOutline& c = outline.chapters[i];
        GameObject* obj = book.AddChild("chapter" + std::to_string(i + 1));
        auto* info = obj->AddComponent<ChapterInfo>();
        info->levelCount = c.levelCount;
        info->comicLevelIds = c.comicLevelIds;
        info->title = c.name;
    }
}

}  // namespace qw::game
