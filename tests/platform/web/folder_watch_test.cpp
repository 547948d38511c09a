// The folder watch tells the browser build when the user's data folder needs copying to
// IndexedDB: every kind of change a save or a queue makes must show, and nothing else.
#include "platform/web/folder_watch.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/temp_folder.hpp"

namespace qw {
namespace {

struct Change {
    const char* name;
    std::function<void(const test::TempFolder&)> make;
    bool changed;
};

class FolderWatchTest : public ::testing::TestWithParam<Change> {};

TEST_P(FolderWatchTest, SeesTheChange) {
    test::TempFolder folder;
    folder.Write("prefs.txt", "coins=200\n");
    folder.Write("analytics/queue.jsonl", "{}\n");
    FolderWatch watch(folder.path());
    GetParam().make(folder);
    EXPECT_EQ(watch.Changed(), GetParam().changed) << GetParam().name;
    // Seen once: the same contents again are no change.
    EXPECT_FALSE(watch.Changed()) << GetParam().name;
}

const Change kChanges[] = {
    {"nothing", [](const test::TempFolder&) {}, false},
    {"a file read", [](const test::TempFolder& f) { test::ReadText(f.File("prefs.txt")); }, false},
    {"a new file", [](const test::TempFolder& f) { f.Write("lives.txt", "5"); }, true},
    {"a file grows", [](const test::TempFolder& f) { f.Write("prefs.txt", "coins=2000\n"); }, true},
    // The store's way: a temporary file renamed over the old one, the same size.
    {"a file replaced by rename",
     [](const test::TempFolder& f) {
         f.Write("prefs.txt.tmp", "coins=300\n");
         std::filesystem::rename(f.File("prefs.txt.tmp"), f.File("prefs.txt"));
     },
     true},
    {"a file removed", [](const test::TempFolder& f) { std::remove(f.File("prefs.txt").c_str()); },
     true},
    {"a file below a subfolder",
     [](const test::TempFolder& f) { f.Write("analytics/queue.jsonl", "{}\n{}\n"); }, true},
    {"a new subfolder",
     [](const test::TempFolder& f) { std::filesystem::create_directory(f.File("more")); }, true},
};

INSTANTIATE_TEST_SUITE_P(Changes, FolderWatchTest, ::testing::ValuesIn(kChanges));

TEST(FolderWatch, AMissingFolderIsEmptyUntilItAppears) {
    test::TempFolder parent;
    const std::string folder = parent.File("quarrelwick");
    FolderWatch watch(folder);
    EXPECT_FALSE(watch.Changed());
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(watch.Changed());  // empty, as before
    test::WriteText(folder + "/prefs.txt", "x");
    EXPECT_TRUE(watch.Changed());
    EXPECT_FALSE(watch.Changed());
}

}  // namespace
}  // namespace qw
