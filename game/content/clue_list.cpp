/*
 * Reads a chapter's clue list from JSON and loads the clue pictures along the way. LoadClueList
 * finds the file and passes its text and name to ParseClueList, which stops at the first bad entry
 * and drops the list built so far, so a caller never receives part of one.
 */
#include "game/content/clue_list.hpp"

#include "engine/assets/json_file.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"

namespace qw::game {

std::string ClueListPath(int chapterId) {
    return "book/chapter" + std::to_string(chapterId) + "/clues";
}

std::optional<ClueList> ParseClueList(std::string_view text, const std::string& fileName,
                                      Resources& resources) {
    std::string error;
    const auto doc = ParseJsonFile(fileName, text, error);
    if (!doc) {
        Log::Error(error);
        return std::nullopt;
    }
    // Logs and yields nullopt in one expression, so that each check below can be a single return.
    auto fail = [&fileName](const std::string& what) -> std::optional<ClueList> {
        Log::Error(fileName + ": " + what);
        return std::nullopt;
    };
    // The order of the tests matters: at() throws on a value that is not an object or lacks the
    // key, and nothing here would catch that.
    if (!doc->is_object() || !doc->contains("clues") || !doc->at("clues").is_array())
        return fail("clues: expected a list");
    ClueList list;
    const nlohmann::json& clues = doc->at("clues");
    for (std::size_t i = 0; i < clues.size(); ++i) {
        const nlohmann::json& c = clues[i];
        const std::string where = "clues[" + std::to_string(i) + "]";
        if (!c.is_object()) return fail(where + ": expected an object, not " + JsonExcerpt(c));
        // The bounds are tested as long long, before the cast to int further down, so a value such
        // as 4294967297 is refused and cannot wrap round to 1. Ids may repeat; the entries keep
        // the order of the file.
        if (!c.contains("levelId") || !c.at("levelId").is_number_integer() ||
            c.at("levelId").get<long long>() < 1 || c.at("levelId").get<long long>() > 100000)
            return fail(where + ".levelId: expected a level id (a whole number from 1)");
        if (!c.contains("spClue") || !c.at("spClue").is_string())
            return fail(where + ".spClue: expected the resource path of a picture");
        const std::string path = c.at("spClue").get<std::string>();
        ClueInfo info;
        info.levelId = static_cast<int>(c.at("levelId").get<long long>());
        info.spClue = resources.LoadSprite(path);
        if (!info.spClue) return fail(where + ".spClue: the picture '" + path + "' does not load");
        list.clues.push_back(std::move(info));
    }
    return list;
}

std::optional<ClueList> LoadClueList(Resources& resources, std::string_view path) {
    // Resolving first gives the messages a file name and tells a file that is not there from one
    // that cannot be read.
    const auto file = resources.Resolve(path, {".json"});
    if (!file) {
        Log::Error("clue list '" + std::string(path) + ".json' not found under the asset folders");
        return std::nullopt;
    }
    const auto text = resources.LoadText(path, ".json");
    if (!text) {
        Log::Error(*file + ": cannot be read");
        return std::nullopt;
    }
    return ParseClueList(*text, *file, resources);
}

}  // namespace qw::game
