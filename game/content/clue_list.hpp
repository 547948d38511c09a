#pragma once
// A chapter's key clues, a content asset ("book/chapterN/clues"): for each level that has a key
// clue, the clue's picture and the level. The book ships one per chapter; nothing in the game
// reads them yet (the key clues of a level are its difference points with a spriteClue).
//
//   {"clues": [{"spClue": "book/chapter1/level1/clue", "levelId": 1}, ...]}
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.hpp"

namespace qw {
class Resources;
}

namespace qw::game {

struct ClueInfo {
    SpritePtr spClue;
    int levelId = 0;
};

struct ClueList {
    std::vector<ClueInfo> clues;
};

// The resource path of chapter `chapterId`'s clue list.
std::string ClueListPath(int chapterId);

// Reads a clue list and its pictures. Any fault (not JSON, a missing or mistyped field, a level
// id below 1, a picture that does not load) is logged once, naming the file and the entry, and
// gives nullopt.
std::optional<ClueList> ParseClueList(std::string_view text, const std::string& fileName,
                                      Resources& resources);
std::optional<ClueList> LoadClueList(Resources& resources, std::string_view path);

}  // namespace qw::game
