#pragma once
// The files of the game's asset roots as the game sees them: every relative path once, taken
// from the first root that has it (the generated assets before the checked-in sources), less
// the files only the build reads (the art's SVG sources and their manifest, the generators'
// content hashes).
#include <string>
#include <vector>

namespace qw::webassets {

struct AssetFile {
    std::string path;    // relative, with '/' ("book/chapter1/level1/a.png")
    std::string source;  // the file on disk
};

// Sorted by path. A root that does not exist is skipped.
std::vector<AssetFile> ListAssets(const std::vector<std::string>& roots);

// Whether the game never loads the file at this relative path.
bool IsBuildOnly(const std::string& path);

}  // namespace qw::webassets
