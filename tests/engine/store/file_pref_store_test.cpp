/*
 * Exercises one preference store through real files in a temporary folder: saving, reloading,
 * recovering from damaged or missing files, and failing saves. A test typically prepares a file or
 * folder state, opens a store on it, and checks the loaded entries, the captured error lines and
 * the names left in the folder. The fixture supplies the paths, a fixed clock and two known
 * generations, and a table of damage functions feeds one parameterized recovery test. A log
 * capture has to exist before the store is constructed, because loading and its error reports
 * happen in the constructor. The last two tests repeat saving and failing with the write done on
 * another thread, where Flush must come before looking at the file.
 */
#include "engine/store/file_pref_store.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/core/log.hpp"
#include "engine/store/crc32.hpp"
#include "engine/store/pref_file_format.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::TempFolder;
using test::WriteText;

// Includes the line break, so cutting a file at kHeader.size() ends exactly on a line boundary and
// entry lines can be appended directly.
const std::string kHeader = std::string(kPrefFileHeader) + "\n";

// `body` followed by an end line whose checksum fits it, so only the other checks can object.
std::string WithEndLine(const std::string& body, std::size_t count) {
    // Room to spare: "end", two tabs, a 20-digit count, 8 hex digits, the line break and the
    // terminating nul come to 35 bytes.
    char end[64];
    // The checksum covers all that precedes the end line, header included, but not the end line
    // itself.
    std::snprintf(end, sizeof end, "end\t%zu\t%08x\n", count, static_cast<unsigned>(Crc32(body)));
    return body + end;
}

// Replaces the first occurrence only. If `from` is missing, the EXPECT records it and replace then
// throws std::out_of_range, so a damage case can't silently pass an undamaged text on.
std::string ReplaceText(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Adds to or overwrites what the store holds and saves nothing; keys absent from `values` stay.
void SetAll(PrefStore& store, const PrefEntries& values) {
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value))
            store.SetInt(key, *number);
        else
            store.SetString(key, std::get<std::string>(value));
    }
}

// The folder and paths shared by the tests. `dir` must stay the first member: the path
// initializers below call dir.File, and members are initialized in declaration order.
class FilePrefStoreTest : public ::testing::Test {
  protected:
    TempFolder dir;
    std::string path = dir.File("prefs.txt");
    // Standing still at 2026-03-14 09:26:53 makes the name of a damaged copy predictable: its
    // suffix is 20260314-092653, and two copies made in one test compete for the same name.
    FakeClock clock{LocalDateTime::ToTicks(2026, 3, 14, 9, 26, 53)};
    std::string damagedPath = dir.File("prefs.txt.damaged-20260314-092653");
    std::string previousPath = dir.File("prefs.txt.prev");
    // Differs from the good file in Coin (150 against 200), Live (4 against 5) and the absence of
    // LiveAddStartTime, so comparing entries shows which generation was loaded.
    const PrefEntries earlier = {{"Coin", 150}, {"Live", 4}, {"Name", std::string("Inspector")}};

    // A good file with values of both kinds; returns its text.
    std::string WriteGoodFile() {
        // Entries already in the file are loaded first and the four below are set over them, so
        // the result has four entries whether the folder was empty or held `earlier`.
        FilePrefStore store(path, clock);
        store.SetInt("Coin", 200);
        store.SetInt("Live", 5);
        store.SetString("LiveAddStartTime", "638448066152500000");
        store.SetString("Name", "Inspector");
        EXPECT_TRUE(store.Save());
        return ReadText(path);
    }

    // Saves `earlier`, then the good file over it, so `earlier` is the previous generation.
    std::string WriteTwoGenerations() {
        {
            // The block ends this store before WriteGoodFile opens a second one on the same path,
            // so two stores never write to it at once.
            FilePrefStore store(path, clock);
            SetAll(store, earlier);
            EXPECT_TRUE(store.Save());
        }
        // This second save is what moves `earlier` to the .prev name; the returned text is that of
        // the newer file.
        return WriteGoodFile();
    }
};

TEST_F(FilePrefStoreTest, AwkwardKeysAndValuesComeBackExactly) {
    // The keys and values contain the format's own separators, escapes and line breaks, and one
    // entry imitates a header and end lines. The strings with an embedded nul are given explicit
    // lengths (7 and 9 bytes), since a plain literal would stop at the nul.
    const PrefEntries values = {
        {"", std::string("the empty key")},
        {"empty value", std::string()},
        {"line\nbreak", std::string("first\nsecond\r\nthird\n")},
        {"a=b", std::string("c=d==")},
        {"tab\tkey", std::string("\tleading and trailing\t")},
        {"back\\slash", std::string("\\n is no newline, \\t no tab \\")},
        {std::string("nul\0key", 7), std::string("nul\0value", 9)},
        {"control", std::string("\x01\x07\x1b\x7f")},
        {"unicode \xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87 \xF0\x9F\x94\x91",
         std::string("d\xC3\xA9tective \xE6\x8E\xA2\xE5\x81\xB5 \xF0\x9F\x95\xB5")},
        {"end\t1\t00000000", std::string("qw-prefs 1\nend\t0\t00000000\n")},
        {"big", std::string(100'000, 'x')},
        {"min", INT_MIN},
        {"max", INT_MAX},
        {"zero", 0},
        {"minus one", -1},
    };
    {
        FilePrefStore store(path, clock);
        SetAll(store, values);
        ASSERT_TRUE(store.Save());
    }
    const std::string text = ReadText(path);
    // An unescaped line break in a key or value would add a line here even if the reader happened
    // to cope with it.
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')),
              values.size() + 2)
        << "one line per entry plus the header and end lines";
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "only the user reads the preferences";

    // Created before the reload so that a complaint from the constructor is caught.
    LogCapture log;
    FilePrefStore reloaded(path, clock);
    EXPECT_EQ(reloaded.entries(), values);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(FilePrefStoreTest, AMissingFileIsAnEmptyStoreWithoutComplaint) {
    LogCapture log;
    FilePrefStore store(path, clock);
    EXPECT_TRUE(store.entries().empty());
    EXPECT_TRUE(log.errors().empty());
    EXPECT_TRUE(dir.Names().empty()) << "nothing is written before a save";
}

// One way to damage a file. `damage` gets the text of the good file and returns what to write in
// its place; cases that ignore the argument build their file from nothing.
struct DamageCase {
    const char* name;
    std::function<std::string(const std::string& good)> damage;
    const char* reason;  // a fragment of the error line
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamagedFileTest : public FilePrefStoreTest,
                        public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, IsReportedOnceMovedAsideAndTheStoreStartsFromThePreviousGeneration) {
    // Only the newer file is damaged; the .prev file beside it still holds `earlier`.
    const std::string damaged = GetParam().damage(WriteTwoGenerations());
    WriteText(path, damaged);

    LogCapture log;
    FilePrefStore store(path, clock);
    ASSERT_EQ(log.errors().size(), 1u);
    const std::string& line = log.errors()[0];
    EXPECT_NE(line.find(path), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;
    EXPECT_NE(line.find(damagedPath), std::string::npos) << line;
    EXPECT_NE(line.find("starting from the previous save '" + previousPath + "'"),
              std::string::npos)
        << line;
    EXPECT_EQ(store.entries(), earlier) << "only the last save is lost";
    EXPECT_EQ(store.damagedCopy(), damagedPath);
    // The file was moved, not copied, so the store's name is free until the next save.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(ReadText(damagedPath), damaged) << "the damaged copy is kept byte for byte";

    // Coin comes from this change and Live from the recovered generation, so reading back 10 and 4
    // shows that the save wrote the recovered entries along with the new one.
    store.SetInt("Coin", 10);
    ASSERT_TRUE(store.Save());
    LogCapture reloadLog;
    FilePrefStore reloaded(path, clock);
    EXPECT_TRUE(reloadLog.errors().empty());
    EXPECT_EQ(reloaded.GetInt("Coin"), 10);
    EXPECT_EQ(reloaded.GetInt("Live"), 4);
    EXPECT_EQ(ReadText(damagedPath), damaged) << "the next save leaves the damaged copy alone";
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        DamageCase{"EmptyFile", [](const std::string&) { return std::string(); }, "empty"},
        DamageCase{"TruncatedInsideTheHeader",
                   [](const std::string& good) { return good.substr(0, 5); },
                   "truncated inside the header"},
        DamageCase{"TruncatedAfterTheHeader",
                   [](const std::string& good) { return good.substr(0, kHeader.size()); },
                   "end line is missing"},
        DamageCase{"TruncatedInsideAnEntry",
                   [](const std::string& good) { return good.substr(0, good.find("Live") + 2); },
                   "last line is incomplete"},
        DamageCase{"TruncatedBeforeTheEndLine",
                   [](const std::string& good) { return good.substr(0, good.rfind("end\t")); },
                   "end line is missing"},
        DamageCase{"TruncatedInsideTheEndLine",
                   [](const std::string& good) { return good.substr(0, good.size() - 3); },
                   "last line is incomplete"},
        DamageCase{
            "FlippedByteInAValue",
            [](const std::string& good) { return ReplaceText(good, "Inspector", "Inspectar"); },
            "checksum mismatch"},
        DamageCase{"FlippedByteInAnInteger",
                   [](const std::string& good) { return ReplaceText(good, "\t200\n", "\t280\n"); },
                   "checksum mismatch"},
        DamageCase{"FlippedByteInTheChecksum",
                   [](const std::string& good) {
                       // The last character is the line break, so size() - 2 is the final checksum
                       // digit. Swapping it for '0' or '1' keeps the end line well formed, and
                       // only the comparison of checksums can fail.
                       std::string text = good;
                       char& digit = text[text.size() - 2];
                       digit = digit == '0' ? '1' : '0';
                       return text;
                   },
                   "checksum mismatch"},
        DamageCase{
            "WrongHeader",
            [](const std::string& good) { return ReplaceText(good, "qw-prefs 1", "qw-prefs 2"); },
            "does not begin with the header line"},
        DamageCase{"Garbage",
                   [](const std::string&) {
                       // The explicit length of 18 keeps the three nul bytes and what follows
                       // them.
                       return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);
                   },
                   "does not begin with the header line"},
        DamageCase{"LinesAfterTheEndLine",
                   [](const std::string& good) { return good + "i\tCoin\t999999\n"; },
                   "end line is missing"},
        DamageCase{"MalformedEndLine",
                   [](const std::string& good) {
                       // The entries stay intact; only the count and checksum fields are replaced,
                       // by text that isn't a number.
                       return good.substr(0, good.rfind("end\t")) + "end\tmany\tzz\n";
                   },
                   "end line is malformed"},
        DamageCase{"CountDisagreesWithTheEntries",
                   [](const std::string& good) {
                       // The body has four entries and gets a matching checksum, so the wrong
                       // count of 3 is the only thing left to object to.
                       return WithEndLine(good.substr(0, good.rfind("end\t")), 3);
                   },
                   "counts 3 entries but there are 4"},
        DamageCase{"UnknownEntryKind",
                   [](const std::string&) { return WithEndLine(kHeader + "f\tkey\t1.5\n", 1); },
                   "line 2 is malformed"},
        DamageCase{"BadEscape",
                   [](const std::string&) { return WithEndLine(kHeader + "s\tk\\q\tv\n", 1); },
                   "line 2 is malformed"},
        DamageCase{
            "IntegerOutOfRange",
            [](const std::string&) { return WithEndLine(kHeader + "i\tk\t99999999999\n", 1); },
            "line 2 is malformed"},
        DamageCase{
            "RepeatedKey",
            [](const std::string&) { return WithEndLine(kHeader + "i\tk\t1\ns\tk\tone\n", 2); },
            "line 3 repeats a key"}),
    [](const ::testing::TestParamInfo<DamageCase>& param) {
        // GoogleTest accepts only letters, digits and underscores here, so the names in the table
        // can't contain spaces.
        return std::string(param.param.name);
    });

TEST_F(FilePrefStoreTest, EachSaveKeepsTheGenerationBeforeIt) {
    FilePrefStore store(path, clock);
    // After the third save the file holds 3 and .prev holds 2; the 1 is gone, because each save
    // replaces the previous generation instead of adding another.
    for (int coin = 1; coin <= 3; ++coin) {
        store.SetInt("Coin", coin);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(FilePrefStore(path, clock).GetInt("Coin"), 3);
    EXPECT_EQ(FilePrefStore(previousPath, clock).GetInt("Coin"), 2);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"prefs.txt", "prefs.txt.prev"}));
}

TEST_F(FilePrefStoreTest, ADamagedFileWithoutAPreviousGenerationStartsFromDefaults) {
    // WriteGoodFile saves once into an empty folder, so no .prev file exists to fall back to.
    WriteText(path, ReplaceText(WriteGoodFile(), "Inspector", "Inspectar"));
    LogCapture log;
    FilePrefStore store(path, clock);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.HasError("checksum mismatch")) << log.errors()[0];
    EXPECT_TRUE(log.HasError("starting from defaults")) << log.errors()[0];
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(store.damagedCopy(), damagedPath);
}

TEST_F(FilePrefStoreTest, WhenBothGenerationsAreDamagedBothAreMovedAsideInOneErrorLine) {
    const std::string good = WriteTwoGenerations();
    WriteText(path, ReplaceText(good, "Inspector", "Inspectar"));
    // A header with nothing after it, so this generation fails for a different reason than the
    // checksum of the newer one, and the error line has to name both.
    WriteText(previousPath, "qw-prefs 1\n");
    LogCapture log;
    FilePrefStore store(path, clock);
    ASSERT_EQ(log.errors().size(), 1u);
    const std::string& line = log.errors()[0];
    EXPECT_NE(line.find("checksum mismatch"), std::string::npos) << line;
    EXPECT_NE(line.find(previousPath + "' is unusable: it is truncated (the end line is missing)"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find(previousPath + ".damaged-20260314-092653"), std::string::npos) << line;
    EXPECT_NE(line.find("starting from defaults"), std::string::npos) << line;
    EXPECT_TRUE(store.entries().empty());
    // Neither original name is left, as both files were moved and nothing has been saved since.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"prefs.txt.damaged-20260314-092653",
                                                     "prefs.txt.prev.damaged-20260314-092653"}));
}

// A save cut short between its two renames leaves only the previous generation.
TEST_F(FilePrefStoreTest, AMissingFileBesideAPreviousGenerationStartsFromItQuietly) {
    WriteTwoGenerations();
    // The rename replaces the older generation, leaving Coin 200 under the .prev name and no file
    // under the store's own name.
    fs::rename(path, previousPath);
    LogCapture log;
    FilePrefStore store(path, clock);
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(store.GetInt("Coin"), 200);
    store.SetInt("Coin", 201);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(FilePrefStore(path, clock).GetInt("Coin"), 201);
    // With no current file to move aside, the save must leave .prev as it was: 200 stays there
    // while 201 goes to the store's name.
    EXPECT_EQ(FilePrefStore(previousPath, clock).GetInt("Coin"), 200);
}

// A folder on the way that is a file: nothing can be stored there, and the reason says so.
TEST_F(FilePrefStoreTest, AFileWhereTheFolderShouldBeIsNamedAsTheReason) {
    WriteText(dir.File("data"), "not a folder");
    const std::string inside = dir.File("data/prefs.txt");
    LogCapture log;
    FilePrefStore store(inside, clock);
    // Opening a path below a regular file fails with ENOTDIR. That must not pass for a missing
    // file, which would start an empty store without an error line.
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.HasError(inside)) << log.errors()[0];
    EXPECT_TRUE(log.HasError(std::string("is not a folder (") + std::strerror(ENOTDIR)))
        << log.errors()[0];
    EXPECT_FALSE(log.HasError("taken")) << log.errors()[0];
    store.SetInt("Coin", 1);
    EXPECT_FALSE(store.Save());
    // The same capture still holds the constructor's line, so the failed save adds the second one,
    // at index 1.
    ASSERT_EQ(log.errors().size(), 2u);
    EXPECT_NE(log.errors()[1].find(std::strerror(ENOTDIR)), std::string::npos) << log.errors()[1];
}

TEST_F(FilePrefStoreTest, AFolderInPlaceOfTheFileIsReportedAsUnreadableAndMovedAside) {
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    LogCapture log;
    FilePrefStore store(path, clock);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("cannot be read"), std::string::npos) << log.errors()[0];
    // It is moved whole and stays a folder under the damaged name.
    EXPECT_TRUE(fs::is_directory(damagedPath));
    store.SetInt("Coin", 1);
    // This works only because the folder was moved away: a file can't be renamed over a folder.
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(fs::is_regular_file(path));
}

TEST_F(FilePrefStoreTest, DamagedCopiesNeverReplaceAnEarlierOne) {
    const std::vector<std::string> expected = {damagedPath, damagedPath + "-1", damagedPath + "-2"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The previous round moved the file aside, so each round puts a new one in place with its
        // own number to recognize it by.
        WriteText(path, "garbage " + std::to_string(i));
        LogCapture log;
        FilePrefStore store(path, clock);  // the same second every time
        EXPECT_EQ(store.damagedCopy(), expected[i]);
    }
    // Checked after all the rounds, so a later copy that overwrote an earlier one would show.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(ReadText(expected[i]), "garbage " + std::to_string(i));
}

TEST_F(FilePrefStoreTest, LeftoverTemporaryFilesAreIgnoredAndRemovedByTheNextSave) {
    const std::string good = WriteGoodFile();
    // A piece of a good file under this store's temporary prefix: it must be neither loaded nor
    // left behind.
    WriteText(path + ".tmp-AbC123", good.substr(0, 20));
    // Same folder and same kind of suffix but another store's name, so the cleanup must match on
    // the full file name, not on ".tmp-" alone.
    WriteText(dir.File("other.txt.tmp-XyZ789"), "another store's");

    LogCapture log;
    FilePrefStore store(path, clock);
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(store.GetInt("Coin"), 200);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(dir.Names(),
              (std::vector<std::string>{"other.txt.tmp-XyZ789", "prefs.txt", "prefs.txt.prev"}));
}

TEST_F(FilePrefStoreTest, AFailedSaveKeepsTheValuesInMemoryForALaterSave) {
    const std::string folder = dir.File("data");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    FilePrefStore store(folder + "/prefs.txt", clock);
    ASSERT_TRUE(store.Save());
    // Removing the folder under an open store makes the next save fail with ENOENT, although the
    // first one succeeded.
    fs::remove_all(folder);

    store.SetInt("Coin", 7);
    {
        LogCapture log;
        EXPECT_FALSE(store.Save());
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(folder + "/prefs.txt"), std::string::npos);
        EXPECT_NE(log.errors()[0].find(std::strerror(ENOENT)), std::string::npos)
            << log.errors()[0];
    }
    EXPECT_EQ(store.GetInt("Coin"), 7);

    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    // No value is set between the failed save and this one, so the store must write its entries
    // again even though nothing changed since the last attempt.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(FilePrefStore(folder + "/prefs.txt", clock).GetInt("Coin"), 7);
}

// A full disk, played by a file size limit in a child process: the save must fail cleanly
// and the old file stay as it was.
TEST_F(FilePrefStoreTest, AFailedSaveLeavesTheOldFileIntact) {
    const std::string old = WriteGoodFile();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The limit applies to a whole process, hence the child. It collects its findings as bits and
    // passes them in the exit status, as a failed assertion here would be recorded only in its own
    // copy of the test program. It leaves through _exit, which runs no destructors or exit
    // handlers.
    if (child == 0) {
        // The 64 KiB value can't fit in 4096 bytes. Exceeding the limit raises SIGXFSZ, which by
        // default ends the process; with the signal ignored, the write fails with EFBIG instead
        // and the store has an error to handle.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_IGN);
        LogCapture log;
        FilePrefStore store(path, clock);
        store.SetString("Big", std::string(64 * 1024, 'b'));
        // The bits add up: a status of 6 means the error line was wrong and the values were lost.
        int failures = 0;
        if (store.Save()) failures |= 1;
        if (log.errors().size() != 1 || !log.HasError(path) || !log.HasError(std::strerror(EFBIG)))
            failures |= 2;
        if (store.GetString("Big").size() != 64 * 1024) failures |= 4;
        ::_exit(failures);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: save succeeded, 2: wrong error line, 4: values lost";
    EXPECT_EQ(ReadText(path), old);
    // The absence of prefs.txt.prev matters too: the save must fail before it moves the old file
    // aside.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"prefs.txt"}) << "no temporary file is left";
}

// On the writer thread: a save returns at once, reads see it at once, and the file has it
// once the writer is done (Flush, or the store going away).
TEST_F(FilePrefStoreTest, OnTheWriterReadsSeeASaveAtOnceAndTheStoreGoingAwayWritesIt) {
    {
        FilePrefStore store(path, clock, FilePrefStore::Writes::kOnWriter);
        EXPECT_TRUE(store.writesOnWriter());
        store.SetInt("Coin", 7);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(store.GetInt("Coin"), 7);
        // Without waiting here, the second store below could open the file before the writer has
        // produced it.
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(FilePrefStore(path, clock).GetInt("Coin"), 7);
        // Intermediate pairs may be skipped, so only the last one, 50 and 150, can be expected in
        // the file. The store is destroyed at the end of this block without a Flush, leaving its
        // destructor to get that pair written.
        for (int i = 1; i <= 50; ++i)
            store.SetIntsAndSave({{"CompleteChapterId", i}, {"CompleteLevelId", 100 + i}});
    }
    LogCapture log;
    FilePrefStore reopened(path, clock);
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(reopened.GetInt("CompleteChapterId"), 50);
    EXPECT_EQ(reopened.GetInt("CompleteLevelId"), 150);
    // Set once before the loop and still there, because a write carries all the store's entries
    // and not just the changed pair.
    EXPECT_EQ(reopened.GetInt("Coin"), 7);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"prefs.txt", "prefs.txt.prev"}));
}

// A write that fails on the writer thread is logged on the main thread at the start of the
// next frame (its queue), and the next save writes the values then current.
TEST_F(FilePrefStoreTest, OnTheWriterAFailedWriteIsReportedOnTheMainThreadAndRetriedByTheNext) {
    const std::string folder = dir.File("data");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    auto queue = std::make_shared<MainThreadQueue>();
    FilePrefStore store(folder + "/prefs.txt", clock, FilePrefStore::Writes::kOnWriter);
    store.ReportProblemsTo(queue);
    ASSERT_TRUE(store.Save());
    // The writer must be done before the folder is removed, or this first write could itself fail
    // and queue a report.
    ASSERT_TRUE(store.Flush());
    fs::remove_all(folder);

    store.SetInt("Coin", 7);
    {
        LogCapture log;
        // True means only that the snapshot was accepted; the outcome of the write shows in Flush.
        EXPECT_TRUE(store.Save()) << "handed over";
        // Flush returns after the write has failed, so the empty log checked next isn't just a
        // matter of the writer being slow.
        EXPECT_FALSE(store.Flush());
        EXPECT_TRUE(log.errors().empty()) << "not from the writer thread";
        // Running the queue is what logs the error; one pending entry means the failure was
        // reported once.
        EXPECT_EQ(queue->RunPending(), 1u);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(folder + "/prefs.txt"), std::string::npos);
        EXPECT_NE(log.errors()[0].find(std::strerror(ENOENT)), std::string::npos)
            << log.errors()[0];
    }
    EXPECT_EQ(store.GetInt("Coin"), 7);

    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    // Only Live changes here, yet Coin must reach the file as well: the failed write's value is
    // still in memory and goes out with the next snapshot.
    store.SetInt("Live", 3);
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Flush());
    const FilePrefStore reopened(folder + "/prefs.txt", clock);
    EXPECT_EQ(reopened.GetInt("Coin"), 7);
    EXPECT_EQ(reopened.GetInt("Live"), 3);
}

}  // namespace
}  // namespace qw
