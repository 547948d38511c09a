#pragma once
// A level's key clue: its first difference in content order, whose object is drawn alone as
// the clue picture of its difference point, and the chapter's list of them (the content asset
// "book/chapterN/clues": one clue picture and its level per level).
#include <cairo.h>

#include <string>

#include "tools/bookgen/book/book_desc.hpp"
#include "tools/bookgen/book/level_builder.hpp"

namespace bookgen {

constexpr int kClueSize = 160;  // the clue picture's side in pixels

// The resource path of the clue picture of level `levelId` of chapter `chapterId`.
std::string ClueSpritePath(int chapterId, int levelId);

// The key clue's object drawn alone, centred and as large as fits, on a transparent
// kClueSize x kClueSize picture; the caller destroys it. Null for a level without differences.
cairo_surface_t* RenderClue(const Level& level);

// The chapter's clue list, {"clues": [{"spClue": ..., "levelId": ...}, ...]}, one per level.
std::string ClueListJson(const ChapterDesc& chapter);
// Writes <root>/book/chapterN/clues.json for every chapter of the book.
bool WriteClueLists(const BookDesc& book, const std::string& root);

}  // namespace bookgen
