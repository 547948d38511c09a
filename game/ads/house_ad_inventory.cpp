/*
 * Reads story lines from a JSON resource and joins them by chapter id to the book's chapters to
 * make the house ads. Loading keeps what it can: an absent file gives an empty map silently, a
 * damaged one gives an error and an empty map, and a bad chapter or line is logged and skipped. A
 * chapter without lines still gets its headline and pictures.
 */
#include "game/ads/house_ad_inventory.hpp"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "game/content/book_info.hpp"

namespace qw::game {
namespace {

constexpr const char* kLinesPath = "ads/house_ads";

// A few scenes spread over the chapter, beside its preview.
std::vector<std::string> Pictures(const ChapterInfo& chapter) {
    std::vector<std::string> out{"book/chapter_preview/chapter" + std::to_string(chapter.id)};
    // The levels ascend, so the first one past the chapter's end can stop the loop: 7 levels give
    // the preview plus levels 2 and 6, a single level the preview alone.
    for (int level : {2, 6, 10}) {
        if (level > chapter.levelCount) break;
        out.push_back("book/chapter" + std::to_string(chapter.id) + "/level" +
                      std::to_string(level) + "/a");
    }
    return out;
}

std::string Title(const ChapterInfo& chapter) {
    return chapter.title.empty() ? "Chapter " + std::to_string(chapter.id) : chapter.title;
}

}  // namespace

std::map<int, std::vector<std::string>> LoadHouseAdLines(Resources& resources) {
    std::map<int, std::vector<std::string>> out;
    const auto text = resources.LoadText(kLinesPath, ".json");
    if (!text) return out;
    const std::string file = std::string(kLinesPath) + ".json";
    // With exceptions turned off, broken text gives a discarded value, which the check below
    // catches.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("chapters") ||
        !doc["chapters"].is_object()) {
        Log::Error("house ads '" + file + "': expected an object with a \"chapters\" object");
        return out;
    }
    for (const auto& [key, value] : doc["chapters"].items()) {
        char* end = nullptr;
        const long id = std::strtol(key.c_str(), &end, 10);
        // The whole key must be a number: "3a" leaves end on the 'a' and is refused, and so is
        // "0".
        if (key.empty() || *end != '\0' || id < 1 || !value.is_array()) {
            Log::Error("house ads '" + file + "': chapter \"" + key +
                       "\" needs a chapter id from 1 and a list of lines");
            continue;
        }
        std::vector<std::string> lines;
        for (const auto& line : value) {
            if (line.is_string()) {
                lines.push_back(line.get<std::string>());
            } else {
                Log::Error("house ads '" + file + "': chapter " + key +
                           " has a line that is not text");
            }
        }
        // "03" and "3" are the same id; the one visited later replaces the other's lines.
        out[static_cast<int>(id)] = std::move(lines);
    }
    return out;
}

std::vector<sdk::HouseAdCreative> HouseAdCreatives(
    BookInfo& book, int playChapterId, const std::map<int, std::vector<std::string>>& lines) {
    std::vector<sdk::HouseAdCreative> out;
    const auto& chapters = book.ChapterList();
    auto creative = [&](const ChapterInfo& chapter, std::string headline) {
        sdk::HouseAdCreative c;
        c.headline = std::move(headline);
        if (auto it = lines.find(chapter.id); it != lines.end()) c.lines = it->second;
        c.pictures = Pictures(chapter);
        out.push_back(std::move(c));
    };
    for (const ChapterInfo* chapter : chapters) {
        // For a player in chapter 3, chapter 4 becomes "Next case: ", chapter 5 "Coming up: ", and
        // 1 to 3 are left out. The order is that of the book's list, which is not sorted here.
        if (!chapter || chapter->id <= playChapterId) continue;
        const bool next = chapter->id == playChapterId + 1;
        creative(*chapter, (next ? "Next case: " : "Coming up: ") + Title(*chapter));
    }
    // With nothing ahead, all the book's chapters are offered, the current one included.
    if (out.empty()) {
        for (const ChapterInfo* chapter : chapters)
            if (chapter) creative(*chapter, "Revisit the case: " + Title(*chapter));
    }
    return out;
}

}  // namespace qw::game
