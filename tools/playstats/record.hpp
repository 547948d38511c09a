#pragma once
// Reads analytics records: the event files (events-*.jsonl) the game's queue leaves, one
// folder a player. A path is a record file, a player's queue folder, or a folder of them (a
// collector's folder of players, or a folder of copies); every .jsonl file below it is read,
// and the files of one folder are one player's events, in seq order.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qw::playstats {

struct RecordEvent {
    std::uint64_t seq = 0;
    double seconds = 0;  // the event's local time, in seconds since 0001-01-01
    std::string service;
    std::string event;
    std::map<std::string, std::string> params;  // values as text

    std::string Param(const std::string& key) const;
};

struct PlayerRecord {
    std::string name;  // the player's folder
    std::vector<RecordEvent> events;
};

struct ReadResult {
    std::vector<PlayerRecord> players;  // by folder name
    // Lines that are not events ("file:line: reason"), files and paths that cannot be read.
    std::vector<std::string> problems;
};

ReadResult ReadRecords(const std::vector<std::string>& paths);

// One line of a record; false with `error` set when it is not an event.
bool ParseRecordLine(const std::string& line, RecordEvent& event, std::string& error);

}  // namespace qw::playstats
