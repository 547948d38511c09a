// hudcover: writes what the in-level screen's controls cover of the two pictures, from the
// game's own layout code, for the level checker and the book generator.
//   hudcover --out <assets>/layout/hud_cover.json
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/level/level_template.hpp"
#include "game/screens/in_level/hud_cover.hpp"

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::fprintf(stderr, "usage: hudcover --out FILE.json\n");
        return 2;
    }
    const std::filesystem::path out = argv[2];
    std::error_code ec;
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
    const std::string text =
        qw::game::PublishedHudCoverJson(qw::game::InLevelHudCover(), qw::game::kPictureSize);
    // Written through a temporary file, so the file is either whole or the old one.
    const std::filesystem::path tmp = out.string() + ".tmp";
    {
        std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush()) {
            std::fprintf(stderr, "hudcover: cannot write %s\n", tmp.c_str());
            return 1;
        }
    }
    std::filesystem::rename(tmp, out, ec);
    if (ec) {
        std::fprintf(stderr, "hudcover: cannot write %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    return 0;
}
