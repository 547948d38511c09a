/*
 * Deletes generated files and folders whose number no longer belongs to a chapter, level or comic
 * of the book. RemoveStaleOutputs collects the current ids and calls Prune for each folder, from
 * the book's root down to the comics. Prune matches names strictly through NumberIn, deletes what
 * is not kept and adds one report line per number. A failed deletion is logged and the work goes
 * on.
 */
#include "tools/bookgen/book/stale_outputs.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

#include "engine/core/log.hpp"

namespace bookgen {
namespace {

namespace fs = std::filesystem;

// The number in "<prefix><digits><suffix>", or none for any other name.
std::optional<int> NumberIn(std::string_view name, std::string_view prefix,
                            std::string_view suffix) {
    // At least one character must remain for the number, so a bare "chapter" is no match.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix))
        return std::nullopt;
    const std::string_view digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Rejects signs and other text: with an empty suffix "level12.json" leaves "12.json" and
    // fails, while the suffix ".json" leaves 12. It also keeps "chapter_preview" from passing as a
    // chapter.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // A number too large for int is treated as a foreign name and left in place.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return n;
}

// The entries of a folder (none when it does not exist), sorted for a stable report.
std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    // Collects all the paths before the caller deletes any, as changing a folder during iteration
    // may or may not show in the iterator. An error ends the listing with what was found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

// Removes every entry of folder named "<prefix>N<suffix>" for each suffix, for an N not in
// keep, and adds each such N once to removed as "<before>N<after>".
void Prune(const fs::path& folder, std::string_view prefix,
           std::initializer_list<std::string_view> suffixes, const std::set<int>& keep,
           const std::string& before, const std::string& after, std::vector<std::string>& removed) {
    // A set, since a level's folder and its .json share a number: removing level3 and level3.json
    // reports 3 once, in numeric order.
    std::set<int> gone;
    for (const fs::path& entry : Entries(folder)) {
        const std::string file = entry.filename().string();
        for (std::string_view suffix : suffixes) {
            const auto n = NumberIn(file, prefix, suffix);
            if (!n || keep.count(*n)) continue;
            std::error_code ec;
            // remove_all handles single files and whole folders alike.
            fs::remove_all(entry, ec);
            if (ec)
                qw::Log::Error("bookgen: could not remove the stale " + entry.string() + ": " +
                               ec.message());
            else
                gone.insert(*n);
            break;
        }
    }
    for (int n : gone) removed.push_back(before + std::to_string(n) + after);
}

}  // namespace

std::vector<std::string> RemoveStaleOutputs(const BookDesc& book, const std::string& out) {
    std::vector<std::string> removed;
    const fs::path root = fs::path(out) / "book";
    std::set<int> chapters;
    for (const ChapterDesc& c : book.chapters) chapters.insert(c.id);

    // Runs first and takes dropped chapters with all their content, so the loop below needs to
    // visit only the chapters that remain.
    Prune(root, "chapter", {""}, chapters, "chapter", "", removed);
    Prune(root / "chapter_preview", "chapter", {".png", ".hash"}, chapters, "chapter", "/preview",
          removed);
    for (const ChapterDesc& c : book.chapters) {
        const std::string chapter = "chapter" + std::to_string(c.id);
        std::set<int> levels, comics;
        for (const LevelDesc& l : c.levels) levels.insert(l.id);
        for (const ComicDesc& comic : c.comics) comics.insert(comic.level);
        Prune(root / chapter, "level", {"", ".json"}, levels, chapter + "/level", "", removed);
        // Comics have no prefix: comic 7 is the folder "7" and the file "7.clip.json".
        Prune(root / chapter / "comic", "", {"", ".clip.json"}, comics, chapter + "/comic/", "",
              removed);
    }
    return removed;
}

}  // namespace bookgen
