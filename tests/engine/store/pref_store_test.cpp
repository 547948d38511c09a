// Behaviour every preference store shares, run on the memory store and on the file store
// (whose values must also come back the same from its file).
#include "engine/store/pref_store.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/store/file_pref_store.hpp"
#include "engine/store/memory_pref_store.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw {
namespace {

// No file is behind this store, so Reopen hands back the same object and the shared tests can use
// one body for both kinds.
struct MemoryKind {
    std::unique_ptr<PrefStore> Make() { return std::make_unique<MemoryPrefStore>(); }
    std::unique_ptr<PrefStore> Reopen(std::unique_ptr<PrefStore> store) { return store; }
};

// The stores this makes all use the same prefs.txt, which is how Reopen finds the values again.
// The folder belongs to the fixture, so each test gets its own and it outlives the stores held in
// the test body.
struct FileKind {
    test::TempFolder dir;
    std::unique_ptr<PrefStore> Make() {
        return std::make_unique<FilePrefStore>(dir.File("prefs.txt"));
    }
    // The same values as read back from the file by a new store.
    std::unique_ptr<PrefStore> Reopen(std::unique_ptr<PrefStore> store) {
        // EXPECT rather than ASSERT, because ASSERT_TRUE needs a function that returns void.
        EXPECT_TRUE(store->Save());
        // The old store goes before the new one opens the file, so the values checked afterwards
        // come from the file and not from the old object.
        store.reset();
        return Make();
    }
};

template <typename Kind>
class PrefStoreTest : public ::testing::Test {
  protected:
    Kind kind;
};

using Kinds = ::testing::Types<MemoryKind, FileKind>;
TYPED_TEST_SUITE(PrefStoreTest, Kinds);

TYPED_TEST(PrefStoreTest, AbsentKeysReadAsTheGivenDefaults) {
    auto store = this->kind.Make();
    EXPECT_FALSE(store->HasKey("Coin"));
    EXPECT_EQ(store->GetInt("Coin"), 0);
    EXPECT_EQ(store->GetInt("Coin", 200), 200);
    EXPECT_EQ(store->GetString("Name"), "");
    EXPECT_EQ(store->GetString("Name", "0"), "0");
}

// A key holds one value of one type. Setting it with the other type drops the earlier value, and
// reading it as the wrong type gives the default instead of converting: a, last set to "seven",
// reads as 99 through GetInt("a", 99).
TYPED_TEST(PrefStoreTest, TheLastSetDecidesTheTypeOfAKey) {
    auto store = this->kind.Make();
    store->SetInt("a", 7);
    store->SetString("a", "seven");  // a string replaces the integer
    store->SetString("b", "eight");
    store->SetInt("b", 8);  // an integer replaces the string
    store->SetInt("c", 1);
    store->SetInt("c", -1);
    store = this->kind.Reopen(std::move(store));

    EXPECT_EQ(store->GetString("a"), "seven");
    EXPECT_EQ(store->GetInt("a", 99), 99);
    EXPECT_EQ(store->GetInt("b"), 8);
    EXPECT_EQ(store->GetString("b", "none"), "none");
    EXPECT_EQ(store->GetInt("c"), -1);
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
}

TYPED_TEST(PrefStoreTest, DeleteKeyAndDeleteAllRemoveValues) {
    auto store = this->kind.Make();
    store->SetInt("keep", 1);
    store->SetString("drop", "x");
    store->DeleteKey("drop");
    store->DeleteKey("never-set");
    store = this->kind.Reopen(std::move(store));
    EXPECT_FALSE(store->HasKey("drop"));
    EXPECT_EQ(store->GetString("drop", "gone"), "gone");
    EXPECT_EQ(store->GetInt("keep"), 1);

    store->DeleteAll();
    // Removing everything has to reach the file too: keep was in it after the first Reopen and
    // must not come back.
    store = this->kind.Reopen(std::move(store));
    EXPECT_FALSE(store->HasKey("keep"));
    EXPECT_EQ(store->GetInt("keep", 5), 5);
}

TEST(MemoryPrefStoreTest, SaveCountsCallsAndAFailingSaveKeepsTheLastSnapshot) {
    MemoryPrefStore store;
    store.SetInt("Coin", 200);
    EXPECT_TRUE(store.Save());
    store.SetInt("Coin", 150);
    EXPECT_EQ(std::get<int>(store.saved().at("Coin")), 200) << "only Save takes a snapshot";

    store.SetSaveFails(true);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(std::get<int>(store.saved().at("Coin")), 200);
    EXPECT_EQ(store.GetInt("Coin"), 150) << "a failed save keeps the values in memory";

    store.SetSaveFails(false);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(std::get<int>(store.saved().at("Coin")), 150);
    // A failed call counts as well: one save that worked, one that failed, one that worked again.
    EXPECT_EQ(store.saveCount(), 3);
}

// Both keys go into one save, so no snapshot pairs a new chapter with an old level, such as 3 with
// 12. When that save fails the call returns false, yet the new values stay readable.
TEST(PrefStoreBatchTest, SeveralKeysSetTogetherAreSavedInOneStep) {
    MemoryPrefStore memory;
    ASSERT_TRUE(memory.SetIntsAndSave({{"CompleteChapterId", 2}, {"CompleteLevelId", 12}}));
    EXPECT_EQ(memory.saveCount(), 1);
    EXPECT_EQ(memory.saved(), (PrefEntries{{"CompleteChapterId", 2}, {"CompleteLevelId", 12}}));
    memory.SetSaveFails(true);
    EXPECT_FALSE(memory.SetIntsAndSave({{"CompleteChapterId", 3}, {"CompleteLevelId", 1}}));
    EXPECT_EQ(memory.GetInt("CompleteChapterId"), 3) << "kept in memory for a later save";
}

}  // namespace
}  // namespace qw
