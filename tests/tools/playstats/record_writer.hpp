/*
 * Each call appends one JSON line to a text held in memory, stamped with the time last set by At
 * and the next seq. Start, Fail, Complete, Find and Hint all end in Event and return the writer,
 * so a test can chain them as a script. WriteTo puts the text gathered so far on disk.
 */
#pragma once
// Writes records as the game's queue does, for the tests: one player's events, a line each,
// with seqs counting up and times moving on as the test says.
#include <string>
#include <vector>

#include "tests/support/temp_folder.hpp"

namespace qw::playstats::test {

class RecordWriter {
  public:
    // Events after `seconds` seconds past 2026-01-01 12:00:00.
    RecordWriter& At(double seconds) {
        seconds_ = seconds;
        return *this;
    }
    RecordWriter& Event(const std::string& service, const std::string& event,
                        const std::string& params = "{}") {
        char time[40];
        // The date is fixed and hours count up from 12, so times must lie from 0 to below 43200
        // seconds. For example, 5.25 gives whole = 5 and 250 ms, written as 12:00:05.250.
        const int whole = static_cast<int>(seconds_);
        std::snprintf(time, sizeof time, "2026-01-01 %02d:%02d:%02d.%03d", 12 + whole / 3600,
                      whole / 60 % 60, whole % 60,
                      static_cast<int>((seconds_ - whole) * 1000 + 0.5) % 1000);
        // Texts and params go in as they are, without escaping. A quote or backslash in a name
        // would break the line, and params must already be valid JSON. The first seq is 1.
        text_ += "{\"seq\":" + std::to_string(++seq_) + ",\"time\":\"" + time +
                 "\",\"service\":\"" + service + "\",\"event\":\"" + event +
                 "\",\"params\":" + params + "}\n";
        return *this;
    }
    RecordWriter& Progression(const char* status, int chapter, int level) {
        // Progression events carry chapter and level as two-digit strings, so level 1-2 is "01"
        // and "02".
        char c[8], l[8];
        std::snprintf(c, sizeof c, "%02d", chapter);
        std::snprintf(l, sizeof l, "%02d", level);
        return Event("progression", "progression",
                     std::string("{\"status\":\"") + status + "\",\"progression01\":\"" + c +
                         "\",\"progression02\":\"" + l + "\"}");
    }
    RecordWriter& Start(int chapter, int level) { return Progression("start", chapter, level); }
    RecordWriter& Fail(int chapter, int level) { return Progression("fail", chapter, level); }
    RecordWriter& Complete(int chapter, int level) {
        return Progression("complete", chapter, level);
    }
    RecordWriter& Find(int chapter, int level, const std::string& point) {
        // Finds and hints name the level by one number instead: 1-2 becomes "102". Levels must
        // stay below 100 for this to be unique.
        return Event("standard-events", "find_correct",
                     "{\"level_name\":\"" + std::to_string(chapter * 100 + level) +
                         "\",\"pointName\":\"" + point + "\"}");
    }
    RecordWriter& Hint(int chapter, int level) {
        return Event("standard-events", "hint",
                     "{\"level_name\":\"" + std::to_string(chapter * 100 + level) + "\"}");
    }
    const std::string& text() const { return text_; }
    // Writes the events into "<player>/events-000000000001.jsonl" below the folder.
    std::string WriteTo(const qw::test::TempFolder& folder, const std::string& player) const {
        // The writer is left unchanged, so the same events can be written for several players.
        return folder.Write(player + "/events-000000000001.jsonl", text_);
    }

  private:
    std::string text_;
    double seconds_ = 0;
    int seq_ = 0;
};

}  // namespace qw::playstats::test
