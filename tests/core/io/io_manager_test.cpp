/*
 * Drives IOManager over a fake store to pin down when a value is only cached, when it is in the
 * store and when it is flushed. Set and Get work on caches, and a save writes those caches out
 * under scrambled names. The fixture tests work in launches: Restart drops the manager and keeps
 * what was flushed, so a value read afterwards came from the store. The last two tests use the
 * shared instance, which keeps using the store it was given, so each ends by installing a static
 * one before its locals are destroyed.
 */
#include "core/io/IOManager.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <string>

#include "base/SaveBatch.h"
#include "tests/core/io/FakePreferencesStore.h"

namespace NUX::CORE {
namespace {

using testing::FakePreferencesStore;

// The expected text is the hex of each byte XORed with the mixing text. For "AB" with "x2", 0x41 ^
// 0x78 is 39 and 0x42 ^ 0x32 is 70. ParseKey builds "x2" itself from the identifier "x" and the
// length 2. With "app" and KEY_HINT the mixing text is "app8", which starts again at the fifth
// letter.
TEST(IOManagerKeys, WorkedExamples) {
    EXPECT_EQ(IOManager::EncryptKey("x2", "AB"), "3970");
    FakePreferencesStore store;
    EXPECT_EQ(IOManager(store, "x").ParseKey("AB"), "3970");
    EXPECT_EQ(IOManager(store, "app").ParseKey("KEY_HINT"), "2a35296729393e6c");
}

TEST(IOManagerKeys, MixingTextIsIdentifierThenLength) {
    FakePreferencesStore store;
    IOManager io(store, "x");
    // The length goes in as decimal text, so 15 letters add the two characters "15".
    EXPECT_EQ(io.ParseKey("ABCDEFGHIJKLMNO"), IOManager::EncryptKey("x15", "ABCDEFGHIJKLMNO"));
    EXPECT_EQ(io.ParseKey(""), "");
    // Length counts UTF-16 units, not bytes: "é" is one unit.
    EXPECT_EQ(io.ParseKey("\xC3\xA9"), IOManager::EncryptKey("x1", "\xC3\xA9"));
}

// Names must scramble the same way in every launch, or values saved earlier could no longer be
// found.
TEST(IOManagerKeys, SameOnEveryLaunchAndDifferentPerIdentifier) {
    FakePreferencesStore store;
    const std::string first = IOManager(store, "com.a").ParseKey("KEY_HINT");
    EXPECT_EQ(IOManager(store, "com.a").ParseKey("KEY_HINT"), first);
    EXPECT_NE(IOManager(store, "com.b").ParseKey("KEY_HINT"), first);
    EXPECT_EQ(IOManager(store).ApplicationId(), "com.tarvio.chinesepoker");
}

// One launch of the game over a store; Restart() simulates quitting and
// starting again, keeping only what was flushed.
class IOManagerTest : public ::testing::Test {
  protected:
    // Replaces any manager from before, so a reference from an earlier Launch must not be used
    // after this.
    IOManager& Launch() {
        io_.emplace(store_, "test.app");
        return *io_;
    }
    IOManager& Restart() {
        // The old manager goes first, so that none is alive while its store is swapped. The store
        // object itself stays in place, and the next manager opens over the same member.
        io_.reset();
        store_ = store_.Restarted();
        return Launch();
    }
    // Needs a launched manager, since the optional is dereferenced without a check.
    std::string Scrambled(const std::string& name) { return io_->ParseKey(name); }

    FakePreferencesStore store_;
    std::optional<IOManager> io_;
};

// Opening looks up three names for the player and three for each of eight robots, which caches
// their defaults. HasKey therefore finds them while the store is still empty, and the first save
// writes 3 + 8 * 3 = 27 entries.
TEST_F(IOManagerTest, OpeningReadsThePlayerAndRobotRecords) {
    IOManager& io = Launch();
    for (const char* name :
         {"KEY_PLAYER_CHIP", "KEY_PLAYER_AVARTAR_INDEX", "KEY_PLAYER_NAME",
          "KEY_ROBOT_01_NAME_INDEX", "KEY_ROBOT_01_CHI", "KEY_ROBOT_01_AVARTAR_INDEX",
          "KEY_ROBOT_08_NAME_INDEX", "KEY_ROBOT_08_CHI", "KEY_ROBOT_08_AVARTAR_INDEX"}) {
        EXPECT_TRUE(io.HasKey(name)) << name;
    }
    // The chip name ends in _CHI, so the longer spelling is not a known key.
    EXPECT_FALSE(io.HasKey("KEY_ROBOT_01_CHIP"));
    EXPECT_FALSE(io.HasKey("KEY_ROBOT_09_CHI"));
    EXPECT_TRUE(store_.Live().empty()) << "reads must not write";

    ASSERT_TRUE(io.SaveAll());
    EXPECT_EQ(store_.Flushed().size(), 3u + 8u * 3u);
    // The fallbacks "absent" and -1 differ from the defaults, so getting "" and 0 proves that the
    // entries were really written.
    EXPECT_EQ(store_.GetString(Scrambled("KEY_PLAYER_CHIP"), "absent"), "");
    EXPECT_EQ(store_.GetInt(Scrambled("KEY_ROBOT_05_AVARTAR_INDEX"), -1), 0);
}

TEST_F(IOManagerTest, RecordsHoldTheStoredValues) {
    IOManager& io = Launch();
    io.Set("KEY_PLAYER_CHIP", "1500", false);
    io.Set("KEY_PLAYER_NAME", "Ann", false);
    io.Set("KEY_PLAYER_AVARTAR_INDEX", 4, false);
    io.Set("KEY_ROBOT_02_NAME_INDEX", 7, false);
    // Only this last Set saves, and its save carries the four values cached before it.
    io.Set("KEY_ROBOT_02_CHI", "33", true);

    const IOManager& next = Restart();
    EXPECT_EQ(next._PLAYER._CHIP, "1500");
    EXPECT_EQ(next._PLAYER._NAME, "Ann");
    EXPECT_EQ(next._PLAYER._AVATAR_INDEX, 4);
    EXPECT_EQ(next._ROBOT02._NAME, 7);
    EXPECT_EQ(next._ROBOT02._CHIP, "33");
    EXPECT_EQ(next._ROBOT02._index, 2);
    // The number stored under KEY_ROBOT_02_NAME_INDEX arrives in _NAME, while _NAME_INDEX stays at
    // -1.
    EXPECT_EQ(next._ROBOT02._NAME_INDEX, -1);
    EXPECT_EQ(next._ROBOT08._KEY_CHIP, "KEY_ROBOT_08_CHI");
}

// A default handed out once becomes the value: 5 is cached by the read, written by the next save,
// and after the restart it wins over the new default 9.
TEST_F(IOManagerTest, ReadOfAMissingNameCachesTheDefault) {
    IOManager& io = Launch();
    EXPECT_FALSE(io.HasKey("KEY_HINT"));
    EXPECT_EQ(io.GetInt("KEY_HINT", 5), 5);
    EXPECT_TRUE(io.HasKey("KEY_HINT"));
    EXPECT_FALSE(store_.HasKey(Scrambled("KEY_HINT")));
    io.SaveAll();
    EXPECT_EQ(store_.GetInt(Scrambled("KEY_HINT"), 0), 5);
    EXPECT_EQ(Restart().GetInt("KEY_HINT", 9), 5);
}

TEST_F(IOManagerTest, RepeatedReadsComeFromTheCache) {
    IOManager& io = Launch();
    EXPECT_EQ(io.GetString("KEY_X", "a"), "a");
    // Written straight to the store, so a manager that looked there again would return this text
    // instead of "a".
    store_.SetString(Scrambled("KEY_X"), "changed behind its back");
    EXPECT_EQ(io.GetString("KEY_X", "b"), "a");
}

// One way of saving, and whether values set that way are still there after a restart.
struct SaveCase {
    const char* name;
    bool saveOnSet;
    bool otherSaveAll;
    bool survives;
};

TEST_F(IOManagerTest, SaveFlagAcrossARestart) {
    const SaveCase cases[] = {
        {"not saved", false, false, false},
        {"saved by the setter", true, false, true},
        {"saved by a later SaveAll", false, true, true},
    };
    for (const auto& c : cases) {
        // A fresh store for each case, so that nothing flushed by the case before can make this
        // one pass.
        store_ = FakePreferencesStore();
        IOManager& io = Launch();
        io.Set("KEY_SETTING_SOUND_ENABLE", 0, c.saveOnSet);
        io.Set("KEY_REWARD", std::string("123"), c.saveOnSet);
        if (c.otherSaveAll) {
            // Saving an unrelated name flushes the whole cache, including the two values set
            // without a save.
            io.Set("KEY_OTHER", 1, true);
        }
        IOManager& next = Restart();
        // The stored value is 0 and the default is 1, so a stored zero is not mistaken for a
        // missing name.
        EXPECT_EQ(next.GetInt("KEY_SETTING_SOUND_ENABLE", 1), c.survives ? 0 : 1) << c.name;
        EXPECT_EQ(next.GetString("KEY_REWARD", "none"), c.survives ? "123" : "none") << c.name;
    }
}

// Delete returns true if the name was in a cache or in the store, and false if it was in neither.
// The removal reaches the flushed data only with the next save.
TEST_F(IOManagerTest, DeletePaths) {
    Launch().Set("KEY_STORED", 1, true);
    IOManager& io2 = Restart();

    io2.Set("KEY_CACHED", 2, false);
    EXPECT_TRUE(io2.Delete("KEY_CACHED"));
    EXPECT_FALSE(io2.HasKey("KEY_CACHED"));

    EXPECT_FALSE(io2.Delete("KEY_NOWHERE"));

    // Only in the store from the last launch: removed there, but not flushed.
    EXPECT_TRUE(io2.Delete("KEY_STORED"));
    EXPECT_FALSE(io2.HasKey("KEY_STORED"));
    EXPECT_TRUE(store_.Flushed().count(Scrambled("KEY_STORED")));
    io2.SaveAll();
    EXPECT_FALSE(store_.Flushed().count(Scrambled("KEY_STORED")));
    EXPECT_EQ(Restart().GetInt("KEY_STORED", -1), -1);
}

// One name can sit in the integer, float and string caches at once. If Delete left one of them
// behind, the SaveAll below would write the name back to the store.
TEST_F(IOManagerTest, DeleteClearsEveryCache) {
    IOManager& io = Launch();
    io.Set("KEY_BOTH", 1, false);
    io.Set("KEY_BOTH", 2.5f, false);
    io.Set("KEY_BOTH", "text", false);
    EXPECT_TRUE(io.Delete("KEY_BOTH"));
    EXPECT_FALSE(io.HasKey("KEY_BOTH"));
    io.SaveAll();
    EXPECT_FALSE(store_.HasKey(Scrambled("KEY_BOTH")));
}

// The store keeps one value per scrambled name, so of 7 and "seven" only the string is left after
// a save.
TEST_F(IOManagerTest, StringWinsOverIntegerUnderOneName) {
    IOManager& io = Launch();
    io.Set("KEY_MIXED", 7, false);
    io.Set("KEY_MIXED", "seven", false);
    io.Set("KEY_FLOAT", 1.5f, false);
    io.SaveAll();
    const auto& flushed = store_.Flushed();
    EXPECT_EQ(std::get<std::string>(flushed.at(Scrambled("KEY_MIXED"))), "seven");
    EXPECT_EQ(std::get<float>(flushed.at(Scrambled("KEY_FLOAT"))), 1.5f);
    // Both caches keep their entry for the rest of the launch.
    EXPECT_EQ(io.GetInt("KEY_MIXED", 0), 7);
}

TEST_F(IOManagerTest, NoPlainNameReachesTheStore) {
    IOManager& io = Launch();
    io.Set("KEY_HINT", true, false);
    io.Set("KEY_REWARD", "0", true);
    for (const auto& [key, value] : store_.Flushed()) {
        // Scrambled names are lowercase hex, which cannot contain "KEY"; a name written
        // unscrambled would.
        EXPECT_EQ(key.find("KEY"), std::string::npos) << key;
    }
}

TEST_F(IOManagerTest, BoolsAreStoredAsOneAndZero) {
    IOManager& io = Launch();
    EXPECT_TRUE(io.GetBool("KEY_ON", true));
    EXPECT_FALSE(io.GetBool("KEY_OFF", false));
    // Setting replaces the value the read above had cached, so both names end up opposite to their
    // defaults.
    io.Set("KEY_ON", false, false);
    io.Set("KEY_OFF", true, true);
    EXPECT_EQ(store_.GetInt(Scrambled("KEY_ON"), -1), 0);
    EXPECT_EQ(store_.GetInt(Scrambled("KEY_OFF"), -1), 1);
}

// Set reports a failure only when it was asked to save, which is why the unsaved Set succeeds
// while the store is still failing. FailedSaves keeps its total after a good save, whereas
// LastSaveFailed follows the latest attempt.
TEST_F(IOManagerTest, AFailedFlushIsReported) {
    IOManager& io = Launch();
    store_.failSave = true;
    EXPECT_FALSE(io.SaveAll());
    EXPECT_FALSE(io.Set("KEY_A", 1, true));
    EXPECT_TRUE(io.LastSaveFailed());
    EXPECT_EQ(io.FailedSaves(), 2u);
    EXPECT_TRUE(io.Set("KEY_A", 1, false));
    store_.failSave = false;
    EXPECT_TRUE(io.Set("KEY_A", 1, true));
    EXPECT_FALSE(io.LastSaveFailed()) << "the next save tried again and made it";
    EXPECT_EQ(io.FailedSaves(), 2u);
}

TEST_F(IOManagerTest, ValuesSetTogetherReachTheStoreInOneSave) {
    IOManager& io = Launch();
    io.Set("KEY_KEPT", 7, false);
    const int saves = store_.saves;
    EXPECT_TRUE(io.SetTogether({{"KEY_A", 1}, {"KEY_B", std::string("two")}}));
    EXPECT_EQ(store_.saves, saves + 1);
    IOManager& next = Restart();
    EXPECT_EQ(next.GetInt("KEY_A", 0), 1);
    EXPECT_EQ(next.GetString("KEY_B", ""), "two");
    EXPECT_EQ(next.GetInt("KEY_KEPT", 0), 7) << "the save writes every cached value";
}

// A store that throws while it is written, as a full memory would.
struct ThrowingStore : FakePreferencesStore {
    void SetString(const std::string& key, const std::string& value) override {
        // Throws before the base class stores anything, so the failing name never gets into the
        // store.
        if (value == "boom") {
            throw std::bad_alloc();
        }
        FakePreferencesStore::SetString(key, value);
    }
};

// SetTogether is all or nothing for the caches: KEY_A and KEY_B, which come before the throwing
// value, return to 1 and "old", and KEY_C is not left behind.
TEST(IOManagerTogether, AThrowOnTheWayLeavesTheCachesAsTheyWere) {
    ThrowingStore store;
    IOManager io(store, "test.app");
    io.Set("KEY_A", 1, false);
    io.Set("KEY_B", "old", false);
    EXPECT_THROW(io.SetTogether(
                     {{"KEY_A", 2}, {"KEY_B", std::string("new")}, {"KEY_C", std::string("boom")}}),
                 std::bad_alloc);
    EXPECT_EQ(io.GetInt("KEY_A", 0), 1);
    EXPECT_EQ(io.GetString("KEY_B", ""), "old");
    EXPECT_FALSE(io.HasKey("KEY_C"));
    EXPECT_TRUE(store.Flushed().empty()) << "nothing reached the disk";
}

TEST(IOManagerInstance, StartsInMemoryUntilAStoreIsInstalled) {
    IOManager& io = IOManager::Instance();
    EXPECT_EQ(&io, &IOManager::Instance());
    FakePreferencesStore early;
    io.SetStore(early);
    io.Set("KEY_EARLY", 3, true);

    FakePreferencesStore store;
    // Filled before SetStore, because the player and robot records are read when the store is
    // installed.
    store.SetString(io.ParseKey("KEY_PLAYER_CHIP"), "42");
    io.SetStore(store);
    EXPECT_EQ(io._PLAYER._CHIP, "42");
    EXPECT_FALSE(io.HasKey("KEY_EARLY")) << "caches start over with the store";
    EXPECT_EQ(io.ApplicationId(), IOManager::DefaultApplicationId());

    static FakePreferencesStore after;  // outlives the instance's last use
    io.SetStore(after);
}

// The saves a batch (a frame) asks for are made once, as its outermost level
// ends, with everything set by then; outside a batch they are made at once.
TEST(IOManagerInstance, SavesAskedForInABatchAreMadeOnceAtItsEnd) {
    IOManager& io = IOManager::Instance();
    FakePreferencesStore store;
    io.SetStore(store);
    {
        const SaveBatch frame;
        io.Set("KEY_FIRST", 1, true);
        {
            const SaveBatch inner;
            // The end of the inner level must not save, as the outer one is still open.
            io.Set("KEY_SECOND", 2, true);
        }
        // Inside a batch SaveAll only notes the request, so true does not yet mean that the data
        // was written.
        EXPECT_TRUE(io.SaveAll()) << "asked for, not yet failed";
        io.Set("KEY_LATE", 3, false);
        EXPECT_EQ(store.saves, 0);
    }
    EXPECT_EQ(store.saves, 1);
    EXPECT_EQ(store.Flushed().count(io.ParseKey("KEY_LATE")), 1u) << "what was set by the end";
    {
        const SaveBatch quiet;  // nothing asked for: nothing written
    }
    EXPECT_EQ(store.saves, 1);
    io.SaveAll();
    EXPECT_EQ(store.saves, 2) << "outside a batch at once";

    // A store a test opens itself is no frame's: it saves at once.
    FakePreferencesStore own;
    IOManager direct(own);
    {
        const SaveBatch frame;
        direct.SaveAll();
        EXPECT_EQ(own.saves, 1);
    }
    // Static, because the instance goes on using this store after the test's own one is destroyed.
    static FakePreferencesStore after;
    io.SetStore(after);
}

}  // namespace
}  // namespace NUX::CORE
