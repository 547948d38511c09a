#pragma once
// Finds and reads a level's files: the template, its pictures A and B under the asset roots,
// and the book outline.
#include <optional>
#include <string>

#include "engine/assets/resources.hpp"
#include "tools/levelcheck/book_outline.hpp"
#include "tools/levelcheck/image.hpp"
#include "tools/levelcheck/level_template.hpp"

namespace qw::levelcheck {

std::optional<std::string> ReadTextFile(const std::string& file, std::string& error);
bool IsRegularFile(const std::string& file);

// The nearest folder above a template file from which the sprite resolves as
// "<folder>/<sprite>.png"; nullopt when there is none.
std::optional<std::string> FindAssetRoot(const std::string& templateFile,
                                         const std::string& sprite);

struct LoadedLevel {
    std::string label;  // how reports name the level: its resource path or file
    std::string file;   // the template file
    ParsedTemplate parsed;
    std::optional<Image> a, b;
    std::string unreadable;  // why the level's files could not be read; empty when they were
};

// Reads a template file and its pictures. Sprites resolve under roots; with no roots, under
// the folder FindAssetRoot finds. Clue sprites that do not resolve become template problems.
LoadedLevel LoadLevel(const std::string& file, const std::string& label, const Resources* roots);

std::optional<BookOutline> LoadBookOutline(const std::string& file, std::string& error);

}  // namespace qw::levelcheck
