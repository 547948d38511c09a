#pragma once
// Writes a level's content template and its two pictures.
#include <string>

#include "tools/bookgen/book/level_builder.hpp"

namespace bookgen {

// The content template text of level `levelId` of chapter `chapterId`.
std::string LevelTemplateJson(const Level& level, int chapterId, int levelId);

// Writes <root>/book/chapterN/levelM.json and <root>/book/chapterN/levelM/{a,b,clue}.png.
bool WriteLevel(const Level& level, const std::string& root, int chapterId, int levelId);

}  // namespace bookgen
