/*
 * Checks the end of the pipeline: the HTML page made from stats, its chart images on disk, and the
 * command line that goes from records to a report. The report tests start from stats filled in by
 * hand, so they depend on neither reading nor summarising. The command line tests call
 * RunPlaystats with string streams in place of the console and compare exit code and text.
 */
#include "tools/playstats/report.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <sstream>

#include "tests/tools/playstats/record_writer.hpp"
#include "tools/playstats/cli.hpp"

namespace qw::playstats {
namespace {

using test::RecordWriter;

BookStats TwoLevels() {
    BookStats stats;
    // The totals are set by hand and must agree with the levels: 3 + 2 starts make 5 attempts.
    stats.players = 3;
    // The counts fit together: in three wins the lamp was found last twice and the cat once, 2 + 1
    // = 3. The angle brackets in the name are there for the escaping check.
    LevelStats won{1, 1, 3, 3, 0, 0, 2, {30, 40, 50}, {{"desk <lamp>", 3, 2, 0}, {"cat", 3, 1, 0}}};
    // Nobody wins this level, so it has no win times, and each point is found in one attempt and
    // missed in the other.
    LevelStats lost{1, 2, 2, 0, 2, 2, 0, {}, {{"key", 1, 0, 1}, {"hat", 1, 0, 1}}};
    stats.levels = {won, lost};
    stats.attempts = 5;
    return stats;
}

TEST(Report, OneRowPerLevelWithItsFiguresAndNamesMadeSafeForHtml) {
    const std::string html = ReportHtml(TwoLevels(), "sample");
    EXPECT_NE(html.find("3 players, 5 level starts, 3 wins, 2 lost attempts, 2 hints"),
              std::string::npos);
    // From the times 30, 40 and 50 the median is 40, and the middle half runs from 35 to 45 by
    // interpolation.
    EXPECT_NE(html.find("<td class=\"l\">1-1</td><td>3</td><td>3</td><td>0</td><td>0</td>"
                        "<td class=\"rate\">100%</td><td>40.0 s</td><td>35.0 to 45.0 s</td>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("desk &lt;lamp&gt; <span class=\"n\">2/3</span>"), std::string::npos);
    // The raw name must not slip in anywhere else on the page either, such as in a title or label.
    EXPECT_EQ(html.find("<lamp>"), std::string::npos);
    EXPECT_NE(html.find("<tr class=\"hard\"><td class=\"l\">1-2</td>"), std::string::npos)
        << "a level lost more often than won stands out";
    EXPECT_NE(html.find("Wrong taps are not in the record"), std::string::npos);
    for (const char* chart : {"outcomes.png", "win-time.png", "hints.png", "differences.png"})
        EXPECT_NE(html.find(std::string("src=\"") + chart), std::string::npos) << chart;
}

TEST(Report, ThePageAndItsChartsAreWrittenIntoTheFolder) {
    qw::test::TempFolder dir;
    std::string error;
    ASSERT_TRUE(WriteReport(TwoLevels(), "sample", dir.File("report"), error)) << error;
    // The report folder is the only entry left, so nothing is written beside it.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"report"});
    for (const char* chart : {"outcomes.png", "win-time.png", "hints.png", "differences.png"}) {
        cairo_surface_t* png =
            cairo_image_surface_create_from_png(dir.File(std::string("report/") + chart).c_str());
        // Cairo returns an error surface rather than null when a PNG can't be read, so the status
        // tells whether it loaded, and the surface is destroyed in either case.
        EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << chart;
        EXPECT_EQ(cairo_image_surface_get_width(png), 1400) << chart;
        cairo_surface_destroy(png);
    }
    EXPECT_NE(qw::test::ReadText(dir.File("report/index.html")).find("<table>"), std::string::npos);
}

TEST(Report, AFolderThatCannotBeMadeIsNamed) {
    qw::test::TempFolder dir;
    // A plain file stands where the parent folder would have to be, so creating a folder below it
    // fails.
    dir.Write("file", "x");
    std::string error;
    EXPECT_FALSE(WriteReport(TwoLevels(), "sample", dir.File("file/report"), error));
    EXPECT_NE(error.find(dir.File("file/report")), std::string::npos) << error;
}

struct CliCase {
    std::vector<std::string> args;
    int code;
    std::string err;
};

TEST(PlaystatsCli, UsageMistakesAndEmptyRecordsAreTold) {
    qw::test::TempFolder dir;
    dir.Write("empty/events-000000000001.jsonl", "");
    // Exit code 2 is for a wrong command line, 1 for records that can't be used. The file behind
    // the "empty" case must exist, or that case would report a missing path instead.
    const CliCase cases[] = {
        {{}, 2, "no record given"},
        {{"--frobnicate", "x"}, 2, "unknown option --frobnicate"},
        {{"--out"}, 2, "--out needs a value"},
        {{"--search-model"}, 2, "--search-model takes --assets DIR"},
        {{dir.File("empty")}, 1, "no events in the records given"},
        {{dir.File("nowhere")}, 1, "no such file or folder"},
    };
    for (const CliCase& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunPlaystats(c.args, out, err), c.code) << err.str();
        EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
    }
}

TEST(PlaystatsCli, ARecordBecomesAReport) {
    qw::test::TempFolder dir;
    RecordWriter w;
    // The start has the writer's initial time 0, so completion at 13 gives the "13.0 s" looked for
    // in the page.
    w.Start(1, 1).At(12).Find(1, 1, "cat").At(13).Complete(1, 1);
    w.WriteTo(dir, "record/p1");
    std::ostringstream out, err;
    ASSERT_EQ(RunPlaystats({dir.File("record"), "--out", dir.File("report")}, out, err), 0)
        << err.str();
    EXPECT_NE(out.str().find("1 player, 1 attempts"), std::string::npos) << out.str();
    EXPECT_NE(qw::test::ReadText(dir.File("report/index.html")).find("13.0 s"), std::string::npos);
}

}  // namespace
}  // namespace qw::playstats
