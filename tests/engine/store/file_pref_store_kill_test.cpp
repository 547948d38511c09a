// A writer killed in the middle of saving never leaves a damaged or lost file behind: after
// each kill the store holds a whole version, no older than the last one the writer reported
// on disk and no newer than the one it was handing over, with every pair of values whole; and
// the previous generation beside it holds an earlier version, which a damaged file falls back
// to. Both ways of writing are killed: on the caller, and on the writer thread that coalesces
// snapshots (there the kill usually lands while the program is saving again and again).
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <new>
#include <random>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/store/file_pref_store.hpp"
#include "engine/store/pref_file_format.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

// In a writer process, the rename (counted from 1) at which it kills itself, and whether
// before or after the rename takes effect; 0 lets every rename through.
int killAtRename = 0;
bool killAfterRename = false;
int renamesSeen = 0;

}  // namespace

// Every rename of this program passes through here, so a writer can die exactly at a save's
// rename: the store itself runs unchanged.
extern "C" int rename(const char* from, const char* to) noexcept {
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    const bool aimed = killAtRename > 0 && ++renamesSeen == killAtRename;
    if (aimed && !killAfterRename) ::kill(::getpid(), SIGKILL);
    const int result = real(from, to);
    if (aimed) ::kill(::getpid(), SIGKILL);
    return result;
}

namespace qw {
namespace {

// The chapter and level of a progress pair as version n stores them; they change together.
std::pair<int, int> PairOf(int n) {
    return {1 + n / 12, 1 + n % 12};
}

// Version n: its number, a pair of values that belong together, and a set of entries whose
// count and contents depend on n.
PrefEntries Version(int n) {
    PrefEntries entries;
    entries["version"] = n;
    entries["CompleteChapterId"] = PairOf(n).first;
    entries["CompleteLevelId"] = PairOf(n).second;
    const int count = 30 + n % 17;
    for (int i = 0; i < count; ++i) {
        const std::string key = "key " + std::to_string(i);
        if (i % 3 == 0)
            entries[key] = n * 1000 + i;
        else
            entries[key] = "value " + std::to_string(n) + "/" + std::to_string(i) +
                           std::string(static_cast<std::size_t>(i * 7 % 50), 'a' + i % 26);
    }
    return entries;
}

// Replaces what the store holds with version n, all but its pair.
void Put(FilePrefStore& store, int n) {
    const int chapter = store.GetInt("CompleteChapterId");
    const int level = store.GetInt("CompleteLevelId");
    store.DeleteAll();
    for (const auto& [key, value] : Version(n)) {
        if (const int* number = std::get_if<int>(&value))
            store.SetInt(key, *number);
        else
            store.SetString(key, std::get<std::string>(value));
    }
    store.SetInt("CompleteChapterId", chapter);
    store.SetInt("CompleteLevelId", level);
}

// Saves version n, its pair in the same durable step as the rest.
bool SaveVersion(FilePrefStore& store, int n) {
    Put(store, n);
    return store.SetIntsAndSave(
        {{"CompleteChapterId", PairOf(n).first}, {"CompleteLevelId", PairOf(n).second}});
}

// What a file holds: the entries, or nullopt when it is missing or unusable.
std::optional<PrefEntries> Decode(const std::string& path) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    std::string problem;
    return DecodePrefFile(test::ReadText(path), problem);
}

// The version a whole file holds, after checking that it is exactly that version with its
// pair whole; 0 for a missing file or an empty store, -1 for anything else.
int VersionIn(const std::optional<PrefEntries>& entries) {
    if (!entries || entries->empty()) return 0;
    const auto it = entries->find("version");
    if (it == entries->end() || !std::holds_alternative<int>(it->second)) return -1;
    const int n = std::get<int>(it->second);
    return *entries == Version(n) ? n : -1;
}

// What a writer reported before it was killed: the last version on disk (the written hook,
// on whichever thread writes) and the last one whose Save returned. It lives in memory shared
// with the writer process, so reporting never blocks the writer.
struct Reported {
    std::atomic<int> durable{0};
    std::atomic<int> handed{0};
};
static_assert(std::atomic<int>::is_always_lock_free);

// One report shared with the writer processes of a test.
class SharedReport {
  public:
    SharedReport()
        : report_(static_cast<Reported*>(::mmap(nullptr, sizeof(Reported), PROT_READ | PROT_WRITE,
                                                MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
        if (report_ == MAP_FAILED) throw std::runtime_error("no shared memory for the reports");
        new (report_) Reported();
    }
    ~SharedReport() { ::munmap(report_, sizeof(Reported)); }
    SharedReport(const SharedReport&) = delete;
    SharedReport& operator=(const SharedReport&) = delete;

    // Before a writer starts from version `first`.
    void Reset(int first) {
        report_->durable = first;
        report_->handed = first;
    }
    Reported& get() { return *report_; }
    int durable() const { return report_->durable; }
    int handed() const { return report_->handed; }

  private:
    Reported* report_;
};

// Saves versions first + 1, first + 2, ... until killed, telling `report` after each save
// returned and each version written to disk.
[[noreturn]] void WriteVersionsForever(const std::string& path, FilePrefStore::Writes writes,
                                       int first, Reported& report) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Log::SetSink([](LogLevel, std::string_view) {});
    FilePrefStore store(path, writes);
    store.SetWrittenHook([&report](const PrefEntries& values) {
        report.durable = std::get<int>(values.at("version"));
    });
    for (int n = first + 1; n < first + 100'000; ++n) {
        if (!SaveVersion(store, n)) ::_exit(3);
        report.handed = n;
    }
    ::_exit(0);
}

// The longest of three saves of a typical version, in microseconds; the file is removed.
long MicrosOfOneSave(const std::string& path) {
    long longest = 0;
    {
        FilePrefStore store(path);
        for (int i = 0; i < 3; ++i) {
            const auto start = std::chrono::steady_clock::now();
            SaveVersion(store, 7 + i);
            const auto took = std::chrono::steady_clock::now() - start;
            longest = std::max<long>(
                longest, static_cast<long>(
                             std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
        }
    }
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".prev");
    return longest;
}

class FilePrefStoreKillTest : public ::testing::TestWithParam<FilePrefStore::Writes> {
  protected:
    FilePrefStore::Writes writes() const { return GetParam(); }
    bool onWriter() const { return writes() == FilePrefStore::Writes::kOnWriter; }
};

TEST_P(FilePrefStoreKillTest, AKilledSaveLeavesAWholeVersionNoOlderThanTheLastWritten) {
    test::TempFolder dir;
    const std::string path = dir.File("prefs.txt");
    // The kills land anywhere within a few saves' time, however slow this machine's disk.
    const long saveMicros = MicrosOfOneSave(dir.File("timing.txt"));
    std::mt19937 random(20260314);
    std::uniform_int_distribution<long> delayMicros(0, std::clamp(3 * saveMicros, 6000L, 200000L));
    int stored = 0;  // the version in the file before this round
    int roundsWithProgress = 0;
    SharedReport reported;

    for (int round = 0; round < 200; ++round) {
        reported.Reset(stored);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteVersionsForever(path, writes(), stored, reported.get());
        const timespec delay{0, delayMicros(random) * 1000};
        ::nanosleep(&delay, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        LogCapture log;
        FilePrefStore store(path);
        ASSERT_TRUE(log.errors().empty()) << "round " << round << ": " << log.errors()[0];
        const int found = store.GetInt("version", 0);
        // The version being handed over when the kill came may already be on disk.
        ASSERT_TRUE(found >= reported.durable() && found <= reported.handed() + 1)
            << "round " << round << ": on disk " << reported.durable() << ", handed over "
            << reported.handed() << ", found " << found;
        if (found == 0)
            ASSERT_TRUE(store.entries().empty());
        else
            ASSERT_EQ(store.entries(), Version(found)) << "round " << round;
        if (found > stored) ++roundsWithProgress;
        stored = found;
    }
    EXPECT_GT(roundsWithProgress, 0) << "no writer ever finished a save";

    FilePrefStore last(path);
    ASSERT_TRUE(last.Save());
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"prefs.txt", "prefs.txt.prev"}));
}

// Starts a writer that saves versions after `first` and kills itself at its `at`-th rename,
// before or after it; `report` has what it reported.
void WriteUntilKilledAtRename(const std::string& path, FilePrefStore::Writes writes, int first,
                              int at, bool after, SharedReport& report) {
    report.Reset(first);
    const pid_t child = ::fork();
    if (child == 0) {
        killAtRename = at;
        killAfterRename = after;
        WriteVersionsForever(path, writes, first, report.get());
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
}

// A save renames twice (the file to the previous generation, the new file to the store's
// name); each round kills the writer just before or just after one of the renames of its
// first three writes.
TEST_P(FilePrefStoreKillTest, AKillAtAnyRenameLeavesWholePairsAndAPreviousGenerationToFallBackTo) {
    test::TempFolder dir;
    test::TempFolder scratch;
    const std::string path = dir.File("prefs.txt");
    const std::string damagedPath = scratch.File("prefs.txt");
    int stored = 0;
    int fallBacks = 0;
    SharedReport reported;

    for (int round = 0; round < 300; ++round) {
        const int at = 1 + round % 6;
        const bool after = round / 6 % 2 == 1;
        WriteUntilKilledAtRename(path, writes(), stored, at, after, reported);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed " + (after ? "after" : "before") +
                     " rename " + std::to_string(at));

        const int inFile = VersionIn(Decode(path));
        const int inPrevious = VersionIn(Decode(path + ".prev"));
        ASSERT_GE(inFile, 0) << "the store's file is damaged or holds a half-written pair";
        ASSERT_GE(inPrevious, 0) << "the previous generation is damaged or half-written";
        // Coalesced snapshots are never written: on the writer, the generation before may be
        // any earlier version.
        if (inFile == 0)
            ASSERT_EQ(inPrevious, reported.durable()) << "killed between the renames";
        else if (onWriter())
            ASSERT_LT(inPrevious, inFile) << "file " << inFile << ", previous " << inPrevious;
        else
            ASSERT_TRUE(inPrevious == inFile - 1 || (inPrevious == 0 && inFile == 1))
                << "file " << inFile << ", previous " << inPrevious;

        {
            LogCapture log;
            FilePrefStore store(path);
            ASSERT_TRUE(log.errors().empty()) << log.errors()[0];
            stored = VersionIn(store.entries());
            ASSERT_TRUE(stored >= reported.durable() && stored <= reported.handed() + 1)
                << "on disk " << reported.durable() << ", handed over " << reported.handed()
                << ", found " << stored;
        }

        // A digit flipped in the file: the store starts from the generation before.
        if (inFile > 0 && inPrevious > 0) {
            std::string damaged = test::ReadText(path);
            damaged[damaged.find("version	") + 8] ^= 1;
            test::WriteText(damagedPath, damaged);
            std::filesystem::copy_file(path + ".prev", damagedPath + ".prev",
                                       std::filesystem::copy_options::overwrite_existing);
            LogCapture log;
            FilePrefStore store(damagedPath);
            ASSERT_EQ(log.errors().size(), 1u);
            ASSERT_EQ(VersionIn(store.entries()), inPrevious);
            std::filesystem::remove(store.damagedCopy());
            ++fallBacks;
        }
    }
    EXPECT_GT(stored, 100) << "the writers hardly got anywhere";
    EXPECT_GT(fallBacks, 100) << "half the kills fall between the renames, the rest count";
}

INSTANTIATE_TEST_SUITE_P(Writes, FilePrefStoreKillTest,
                         ::testing::Values(FilePrefStore::Writes::kOnCaller,
                                           FilePrefStore::Writes::kOnWriter),
                         [](const auto& info) {
                             return info.param == FilePrefStore::Writes::kOnWriter ? "OnWriter"
                                                                                   : "OnCaller";
                         });

}  // namespace
}  // namespace qw
