#pragma once
// The chapter's preview card: its setting, furnished as in its first level.
#include <string>

#include "tools/bookgen/book/acceptance.hpp"
#include "tools/bookgen/book/book_desc.hpp"

namespace bookgen {

constexpr int kPreviewWidth = 640;
constexpr int kPreviewHeight = 400;

// The first level is built with the book's rules, so the card shows the room the player finds.
bool WritePreview(const ChapterDesc& chapter, const LevelRules& rules, const std::string& path);

}  // namespace bookgen
