#pragma once
// Reads the book's outline ("book/book": chapters, level counts, comic levels, picture and
// hotspot sizes) and builds the book object's chapter children from it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace qw {
class GameObject;
class Resources;
}  // namespace qw

namespace qw::game {

struct ChapterOutline {
    std::string name;
    int levelCount = 0;
    std::vector<int> comicLevelIds;
};

struct BookOutline {
    std::string bookName;
    Vec2 pictureSize{1040, 780};
    Vec2 hotspotSize{150, 150};
    std::vector<ChapterOutline> chapters;
};

// Parses an outline; on any fault logs one error naming the file and what is wrong, and
// returns nullopt.
std::optional<BookOutline> ParseBookOutline(const std::string& text, const std::string& fileName);
std::optional<BookOutline> LoadBookOutline(const Resources& resources,
                                           const std::string& path = "book/book");

// Adds a ChapterInfo child per chapter under the book object (which carries the BookInfo).
void BuildChapters(GameObject& book, const BookOutline& outline);

}  // namespace qw::game
