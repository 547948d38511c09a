// A writer killed in the middle of saving never leaves a damaged or lost file behind: after
// each kill the file holds exactly the last version the writer finished, or the one it was
// busy with when the rename had already happened.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

#include "engine/core/log.hpp"
#include "engine/store/file_pref_store.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw {
namespace {

// Version n: its number and a set of entries whose count and contents depend on n.
PrefEntries Version(int n) {
    PrefEntries entries;
    entries["version"] = n;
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

// Replaces what the store holds with version n.
void Put(FilePrefStore& store, int n) {
    store.DeleteAll();
    for (const auto& [key, value] : Version(n)) {
        if (const int* number = std::get_if<int>(&value))
            store.SetInt(key, *number);
        else
            store.SetString(key, std::get<std::string>(value));
    }
}

// Saves versions first + 1, first + 2, ... until killed, telling `report` after each save.
[[noreturn]] void WriteVersionsForever(const std::string& path, int first, int report) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Log::SetSink([](LogLevel, std::string_view) {});
    FilePrefStore store(path);
    for (int n = first + 1; n < first + 100'000; ++n) {
        Put(store, n);
        if (!store.Save()) ::_exit(3);
        if (::write(report, &n, sizeof n) != sizeof n) ::_exit(4);
    }
    ::_exit(0);
}

// The longest of three saves of a typical version, in microseconds; the file is removed.
long MicrosOfOneSave(const std::string& path) {
    long longest = 0;
    {
        FilePrefStore store(path);
        Put(store, 7);
        for (int i = 0; i < 3; ++i) {
            const auto start = std::chrono::steady_clock::now();
            store.Save();
            const auto took = std::chrono::steady_clock::now() - start;
            longest = std::max<long>(
                longest, static_cast<long>(
                             std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
        }
    }
    std::filesystem::remove(path);
    return longest;
}

TEST(FilePrefStoreKillTest, AKilledSaveLeavesTheLastFinishedVersionOrTheNext) {
    test::TempFolder dir;
    const std::string path = dir.File("prefs.txt");
    // The kills land anywhere within a few saves' time, however slow this machine's disk.
    const long saveMicros = MicrosOfOneSave(dir.File("timing.txt"));
    std::mt19937 random(20260314);
    std::uniform_int_distribution<long> delayMicros(0, std::clamp(3 * saveMicros, 6000L, 200000L));
    int stored = 0;  // the version in the file before this round
    int roundsWithProgress = 0;

    for (int round = 0; round < 200; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            WriteVersionsForever(path, stored, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        const timespec delay{0, delayMicros(random) * 1000};
        ::nanosleep(&delay, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        int finished = stored;
        int n = 0;
        while (::read(pipeEnds[0], &n, sizeof n) == sizeof n) finished = n;
        ::close(pipeEnds[0]);

        LogCapture log;
        FilePrefStore store(path);
        ASSERT_TRUE(log.errors().empty()) << "round " << round << ": " << log.errors()[0];
        const int found = store.GetInt("version", 0);
        ASSERT_TRUE(found == finished || found == finished + 1)
            << "round " << round << ": finished " << finished << ", found " << found;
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
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"prefs.txt"});
}

}  // namespace
}  // namespace qw
