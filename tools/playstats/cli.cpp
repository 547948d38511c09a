/*
 * Turns the argument list into options and runs one of two jobs: a report over play records, or a
 * JSON table of search times for a book. Parsing settles the usage errors before either job
 * starts, so both can rely on the inputs they need being named. Each job prints the problems its
 * readers collect and carries on with what was readable, failing only when nothing usable is left
 * or the output cannot be written.
 */
#include "tools/playstats/cli.hpp"

#include <fstream>

#include "tools/playstats/level_stats.hpp"
#include "tools/playstats/record.hpp"
#include "tools/playstats/report.hpp"
#include "tools/playstats/search_model.hpp"

namespace qw::playstats {
namespace {

constexpr int kDone = 0, kFailed = 1, kUsage = 2;

constexpr const char* kUsageText =
    "usage: playstats [--assets DIR] [--out DIR] RECORD...\n"
    "       playstats --search-model --assets DIR [--out FILE]\n";

struct Options {
    std::string assets;
    std::string out;
    bool searchModel = false;
    std::vector<std::string> records;
};

// The value after --assets or --out is taken as it stands, even if it begins with dashes, and a
// repeated option keeps its last value. An argument that does not begin with two dashes is a
// record path.
bool Parse(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--assets" || a == "--out") {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            (a == "--assets" ? o.assets : o.out) = args[++i];
        } else if (a == "--search-model") {
            o.searchModel = true;
        } else if (a.rfind("--", 0) == 0) {
            error = "unknown option " + a;
            return false;
        } else {
            o.records.push_back(a);
        }
    }
    // An empty --assets value counts as not given, since both checks test the strings and not
    // whether the option appeared.
    if (o.searchModel && (o.assets.empty() || !o.records.empty())) {
        error = "--search-model takes --assets DIR and no records";
        return false;
    }
    if (!o.searchModel && o.records.empty()) {
        error = "no record given";
        return false;
    }
    return true;
}

int SearchModel(const Options& o, std::ostream& out, std::ostream& err) {
    std::vector<std::string> problems;
    const auto levels = MeasureBook(o.assets, problems);
    for (const std::string& p : problems) err << "playstats: " << p << "\n";
    // Problems alone do not fail the run: levels that could be measured are still written, and
    // only an empty result ends here.
    if (levels.empty()) return kFailed;
    const std::string json = SearchModelJson(levels);
    if (o.out.empty()) {
        out << json;
        return kDone;
    }
    std::ofstream file(o.out, std::ios::binary | std::ios::trunc);
    file << json;
    // Closing flushes the buffered text, so a full disk shows up in the stream state tested next.
    file.close();
    if (!file) {
        err << "playstats: writing '" << o.out << "' failed\n";
        return kFailed;
    }
    return kDone;
}

int Report(const Options& o, std::ostream& out, std::ostream& err) {
    const ReadResult read = ReadRecords(o.records);
    for (const std::string& p : read.problems) err << "playstats: " << p << "\n";
    if (read.players.empty()) {
        err << "playstats: no events in the records given\n";
        return kFailed;
    }
    // The book is optional. If it cannot be read, it stays empty and the report is built from the
    // record alone.
    BookPoints book;
    if (!o.assets.empty()) {
        std::vector<std::string> problems;
        book = ReadBookPoints(o.assets, problems);
        for (const std::string& p : problems) err << "playstats: " << p << "\n";
    }
    const BookStats stats = Summarize(read.players, book);
    const std::string folder = o.out.empty() ? "playstats-report" : o.out;
    std::string label;
    for (const std::string& r : o.records) label += (label.empty() ? "" : ", ") + r;
    std::string error;
    if (!WriteReport(stats, label, folder, error)) {
        err << "playstats: " << error << "\n";
        return kFailed;
    }
    out << "playstats: " << stats.players << (stats.players == 1 ? " player, " : " players, ")
        << stats.attempts << " attempts; the report is " << folder << "/index.html\n";
    return kDone;
}

}  // namespace

int RunPlaystats(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    std::string error;
    if (!Parse(args, o, error)) {
        err << "playstats: " << error << "\n" << kUsageText;
        return kUsage;
    }
    return o.searchModel ? SearchModel(o, out, err) : Report(o, out, err);
}

}  // namespace qw::playstats
