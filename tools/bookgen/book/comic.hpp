#pragma once
// A comic before a level: a clip of captioned panels with a slow pan or zoom each, written
// as "<stem>.clip.json" with its frames in the folder "<stem>/".
#include <string>

#include "tools/bookgen/book/acceptance.hpp"
#include "tools/bookgen/book/book_desc.hpp"

namespace bookgen {

constexpr int kComicWidth = 720;
constexpr int kComicHeight = 960;
constexpr int kComicFps = 12;
constexpr int kComicHold = 2;  // each frame image is shown for this many clip frames

// The comic's rooms are its level's picture A, built with the book's rules as the game shows it.
bool WriteComic(const ChapterDesc& chapter, const ComicDesc& comic, const LevelRules& rules,
                const std::string& stem);

}  // namespace bookgen
