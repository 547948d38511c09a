/*
 * Gathers what one level needs from disk: the template text is read and parsed, then its two
 * pictures are found through the asset roots and decoded. LoadLevel returns early when a step
 * fails; the reason is then in unreadable or, for a template that gave no level, in the parsed
 * problems.
 */
#include "tools/levelcheck/level_files.hpp"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace qw::levelcheck {
namespace {

// "x/y/t.json" gives "x/y", "/t.json" gives "/" and "t.json" gives ".".
std::string Parent(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

bool IsRegularFile(const std::string& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> ReadTextFile(const std::string& file, std::string& error) {
    // Testing first keeps out folders, which a stream can open on some systems.
    if (!IsRegularFile(file)) {
        error = "cannot open '" + file + "'";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit of text, not of in, so it comes back as an empty string and
    // not as an error.
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
        error = "cannot read '" + file + "'";
        return std::nullopt;
    }
    return text.str();
}

std::optional<std::string> FindAssetRoot(const std::string& templateFile,
                                         const std::string& sprite) {
    std::string dir = Parent(templateFile);
    // Starts in the template's own folder, so the nearest match wins. For "levels/one/t.json" it
    // tries "levels/one", "levels" and then ".", where a relative path ends; an absolute one ends
    // at "/".
    for (int depth = 0; depth < 64; ++depth) {
        if (IsRegularFile(dir + "/" + sprite + ".png")) return dir;
        if (dir == "/" || dir == ".") break;
        const std::string up = Parent(dir);
        if (up == dir) break;
        dir = up;
    }
    return std::nullopt;
}

LoadedLevel LoadLevel(const std::string& file, const std::string& label, const Resources* roots) {
    LoadedLevel out;
    out.label = label;
    out.file = file;
    std::string error;
    const auto text = ReadTextFile(file, error);
    if (!text) {
        out.unreadable = error;
        return out;
    }
    out.parsed = ParseLevelTemplate(*text);
    if (!out.parsed.level) return out;
    LevelTemplate& level = *out.parsed.level;

    // Declared outside the branch because roots may point at it until the function returns.
    std::optional<Resources> derived;
    if (roots == nullptr) {
        const auto root = FindAssetRoot(file, level.spriteA);
        // With no root found, the template's folder stands in, so the message about a missing
        // picture still names a place.
        derived.emplace(std::vector<std::string>{root ? *root : Parent(file)});
        roots = &*derived;
    }
    std::string rootList;
    for (const auto& r : roots->roots()) rootList += (rootList.empty() ? "" : ":") + r;

    auto loadPicture = [&](const std::string& sprite, const char* which) -> std::optional<Image> {
        const auto found = roots->Resolve(sprite, {".png"});
        if (!found) {
            out.unreadable = std::string("picture ") + which + " '" + sprite +
                             "' not found (as .png) under " + rootList;
            return std::nullopt;
        }
        std::string why;
        auto image = LoadImage(*found, why);
        if (!image) out.unreadable = why;
        return image;
    };
    out.a = loadPicture(level.spriteA, "A");
    // B is tried only after A has loaded, so unreadable keeps the reason for A.
    if (out.a) out.b = loadPicture(level.spriteB, "B");
    if (!out.a || !out.b) {
        // A picture without its partner is dropped: callers get both or neither.
        out.a.reset();
        out.b.reset();
        return out;
    }
    // A missing clue does not stop the load; it is added as a problem carrying the index of its
    // point, and the pictures stay.
    for (std::size_t i = 0; i < level.points.size(); ++i) {
        const auto& clue = level.points[i].spriteClue;
        if (clue && !roots->Resolve(*clue, {".png"}))
            out.parsed.problems.push_back({level.points[i].nodePath + ": clue sprite '" + *clue +
                                               "' not found (as .png) under " + rootList,
                                           static_cast<int>(i)});
    }
    return out;
}

std::optional<BookOutline> LoadBookOutline(const std::string& file, std::string& error) {
    const auto text = ReadTextFile(file, error);
    if (!text) return std::nullopt;
    return ParseBookOutline(file, *text, error);
}

}  // namespace qw::levelcheck
