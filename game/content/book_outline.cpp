#include "game/content/book_outline.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/content/book_info.hpp"

namespace qw::game {
namespace {

using nlohmann::json;

struct OutlineError {
    std::string what;
};

Vec2 ReadSize(const json& j, const char* field, Vec2 fallback) {
    if (!j.contains(field)) return fallback;
    const json& v = j.at(field);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() ||
        v[0].get<float>() <= 0 || v[1].get<float>() <= 0)
        throw OutlineError{std::string(field) + ": expected [width, height] of positive numbers"};
    return {v[0].get<float>(), v[1].get<float>()};
}

}  // namespace

std::optional<BookOutline> ParseBookOutline(const std::string& text, const std::string& fileName) {
    try {
        const json j = json::parse(text);
        if (!j.is_object()) throw OutlineError{"the outline is not a JSON object"};
        BookOutline out;
        if (j.contains("bookName")) out.bookName = j.at("bookName").get<std::string>();
        out.pictureSize = ReadSize(j, "pictureSize", out.pictureSize);
        out.hotspotSize = ReadSize(j, "hotspotSize", out.hotspotSize);
        if (!j.contains("chapters") || !j.at("chapters").is_array() || j.at("chapters").empty())
            throw OutlineError{"chapters: expected a non-empty list"};
        const json& chapters = j.at("chapters");
        for (std::size_t i = 0; i < chapters.size(); ++i) {
            const json& c = chapters[i];
            const std::string where = "chapters[" + std::to_string(i) + "]";
            if (!c.is_object()) throw OutlineError{where + ": expected an object"};
            ChapterOutline ch;
            if (c.contains("name")) ch.name = c.at("name").get<std::string>();
            if (!c.contains("levelCount") || !c.at("levelCount").is_number_integer() ||
                c.at("levelCount").get<int>() < 1)
                throw OutlineError{where + ".levelCount: expected a whole number of at least 1"};
            ch.levelCount = c.at("levelCount").get<int>();
            if (c.contains("comicLevelIds")) {
                for (const json& id : c.at("comicLevelIds")) {
                    if (!id.is_number_integer() || id.get<int>() < 1 ||
                        id.get<int>() > ch.levelCount)
                        throw OutlineError{where + ".comicLevelIds: " + id.dump() +
                                           " is not a level of the chapter"};
                    ch.comicLevelIds.push_back(id.get<int>());
                }
            }
            out.chapters.push_back(std::move(ch));
        }
        return out;
    } catch (const OutlineError& e) {
        Log::Error(fileName + ": " + e.what);
    } catch (const json::exception& e) {
        Log::Error(fileName + ": " + e.what());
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
    if (!in.good() && !in.eof()) {
        Log::Error(*file + ": cannot be read");
        return std::nullopt;
    }
    return ParseBookOutline(ss.str(), *file);
}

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
