/*
 * Gathers record files into one group per folder, parses them line by line and gives back one
 * player per folder with its events sorted by sequence number and free of duplicates. Bad lines
 * and paths become problem texts and reading goes on, so one damaged file does not cost the rest.
 * Parameter values are kept as text, whatever their JSON type, so later comparisons are plain
 * string comparisons.
 */
#include "tools/playstats/record.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/device/clock.hpp"

namespace qw::playstats {
namespace {

namespace fs = std::filesystem;

// "YYYY-MM-DD HH:MM:SS.mmm" to seconds; false when it is not such a time.
bool ParseTime(const std::string& text, double& seconds) {
    int y, mo, d, h, mi, s, ms;
    // The extra character catches trailing text: a time that ends after the milliseconds fills
    // exactly seven fields, while one with something behind it fills eight and is refused.
    char tail;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d.%3d%c", &y, &mo, &d, &h, &mi, &s, &ms,
                    &tail) != 7)
        return false;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return false;
    seconds = static_cast<double>(LocalDateTime::ToTicks(y, mo, d, h, mi, s, ms)) /
              static_cast<double>(kTicksPerSecond);
    return true;
}

std::string ValueText(const nlohmann::json& value) {
    // Strings are taken without their JSON quotes and other values as JSON text, so the number 105
    // and the string "105" both become 105.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void ReadFile(const fs::path& file, PlayerRecord& player, std::vector<std::string>& problems) {
    // Binary mode keeps the bytes as stored, with no newline translation by the platform.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back(file.string() + ": cannot be read");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    std::size_t start = 0;
    int number = 1;
    // A last line without its newline is an event whose write was cut short: not an event.
    for (std::size_t end; (end = all.find('\n', start)) != std::string::npos;
         start = end + 1, ++number) {
        const std::string line = all.substr(start, end - start);
        // An empty line is skipped without a problem, but the loop step still counts it, so
        // reported line numbers match the file.
        if (line.empty()) continue;
        RecordEvent event;
        std::string error;
        if (ParseRecordLine(line, event, error))
            player.events.push_back(std::move(event));
        else
            problems.push_back(file.string() + ":" + std::to_string(number) + ": " + error);
    }
}

bool IsRecordFile(const fs::path& file) {
    return file.extension() == ".jsonl";
}

}  // namespace

std::string RecordEvent::Param(const std::string& key) const {
    const auto it = params.find(key);
    return it == params.end() ? std::string() : it->second;
}

// On failure the event may be partly filled, for instance with seq set and a bad time, so a caller
// should drop it.
bool ParseRecordLine(const std::string& line, RecordEvent& event, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the check below.
    const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
    if (!json.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // A missing key reads as null. The type checks then cover absent and wrongly typed fields
    // alike, and the constant object is not indexed with a key it lacks.
    const auto field = [&](const char* key) { return json.contains(key) ? json[key] : nullptr; };
    // The parser stores whole numbers from zero up as unsigned, so a seq of -1 or 1.5 is refused
    // here.
    if (!field("seq").is_number_unsigned() || !field("service").is_string() ||
        !field("event").is_string() || !field("time").is_string()) {
        error = "an event needs seq, time, service and event";
        return false;
    }
    event.seq = field("seq").get<std::uint64_t>();
    if (!ParseTime(field("time").get<std::string>(), event.seconds)) {
        error =
            "the time '" + field("time").get<std::string>() + "' is not YYYY-MM-DD HH:MM:SS.mmm";
        return false;
    }
    event.service = field("service").get<std::string>();
    event.event = field("event").get<std::string>();
    // Parameters are optional: if they are absent or not an object, the map gets no entries and
    // the event still counts.
    const nlohmann::json params = field("params");
    if (params.is_object())
        for (const auto& [key, value] : params.items()) event.params[key] = ValueText(value);
    return true;
}

ReadResult ReadRecords(const std::vector<std::string>& paths) {
    ReadResult result;
    std::map<std::string, std::vector<fs::path>> filesByFolder;
    for (const std::string& path : paths) {
        std::error_code ec;
        // A file named directly is read whatever its extension; the .jsonl test applies only to
        // files found under a folder.
        if (fs::is_regular_file(path, ec)) {
            filesByFolder[fs::path(path).parent_path().string()].push_back(path);
        } else if (fs::is_directory(path, ec)) {
            for (auto it = fs::recursive_directory_iterator(path, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
                if (it->is_regular_file() && IsRecordFile(it->path()))
                    filesByFolder[it->path().parent_path().string()].push_back(it->path());
            // Files collected before the walk failed stay in the list and are still read.
            if (ec) result.problems.push_back(path + ": " + ec.message());
        } else {
            result.problems.push_back(path + ": no such file or folder");
        }
    }
    for (auto& [folder, files] : filesByFolder) {
        std::sort(files.begin(), files.end());
        // The same path can arrive twice, for instance by name and through its folder. Sorting
        // puts equal paths side by side so that only one is read.
        files.erase(std::unique(files.begin(), files.end()), files.end());
        PlayerRecord player{folder, {}};
        for (const fs::path& file : files) ReadFile(file, player, result.problems);
        // Duplicates must be neighbours for the removal below. The sort is stable, so of two
        // events with one seq the one from the earlier file is kept: 1, 2, 2, 3 becomes 1, 2, 3.
        std::stable_sort(player.events.begin(), player.events.end(),
                         [](const RecordEvent& a, const RecordEvent& b) { return a.seq < b.seq; });
        // An event stored twice (a batch a collector took twice, a copied file) counts once.
        player.events.erase(
            std::unique(player.events.begin(), player.events.end(),
                        [](const RecordEvent& a, const RecordEvent& b) { return a.seq == b.seq; }),
            player.events.end());
        // A folder without a single usable event gives no player, so an empty player list means
        // that nothing was read.
        if (!player.events.empty()) result.players.push_back(std::move(player));
    }
    return result;
}

}  // namespace qw::playstats
