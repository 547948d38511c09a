#pragma once
// Reads the book outline (book/book.json): chapters with their level counts, the picture size
// and the one hotspot size of every point.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levelcheck/pixel_box.hpp"

namespace qw::levelcheck {

struct BookChapter {
    std::string name;
    int levelCount = 0;
};

struct BookOutline {
    std::string bookName;
    std::optional<PixelSize> pictureSize;
    std::optional<PixelSize> hotspotSize;
    std::vector<BookChapter> chapters;  // chapter id = position + 1
};

// nullopt with error set when the text of `file` is not a usable outline; the error begins
// with the file's name, and names the place and the reason of a JSON fault.
std::optional<BookOutline> ParseBookOutline(std::string_view file, std::string_view text,
                                            std::string& error);

// The level's resource path: "book/chapter{chapter}/level{level}".
std::string LevelResourcePath(int chapter, int level);

}  // namespace qw::levelcheck
