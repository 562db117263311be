/*
 * Tests the preferences store in memory, its text format and the version kept in a file, above all
 * what survives when loading or saving goes wrong. The usual path is to set values, call Save(),
 * open a second store on the same file and compare. A file that cannot be used is moved aside, and
 * the new store starts from whatever values could still be read. Other tests end the process
 * during a save, make reading fail or leave old temporary files behind, and check that the saved
 * values are still there.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <ostream>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "EndedProcess.h"
#include "TempFolder.h"
#include "engine/services/FilePreferences.h"
#include "engine/services/MemoryPreferences.h"
#include "engine/services/PreferencesFormat.h"

namespace engine {
namespace {

using testing::TempFolder;

TEST(MemoryPreferences, KeyHoldsOneTypeAndOtherTypesReadAsDefault) {
    MemoryPreferences prefs;
    prefs.SetInt("k", 7);
    EXPECT_EQ(prefs.GetInt("k", -1), 7);
    // No conversion takes place: the stored 7 is not returned as 7.0, so the caller's default
    // comes back.
    EXPECT_EQ(prefs.GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("k", "d"), "d");

    prefs.SetString("k", "text");  // replaces value and type
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    EXPECT_EQ(prefs.GetString("k"), "text");

    prefs.SetFloat("k", 0.25f);
    EXPECT_EQ(prefs.GetFloat("k"), 0.25f);
    EXPECT_EQ(prefs.GetString("k", "d"), "d");
}

TEST(MemoryPreferences, HasAndDelete) {
    MemoryPreferences prefs;
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("a", 5), 5);
    EXPECT_FALSE(prefs.HasKey("a")) << "a read must not create the key";
    prefs.SetInt("a", 1);
    EXPECT_TRUE(prefs.HasKey("a"));
    prefs.DeleteKey("a");
    EXPECT_FALSE(prefs.HasKey("a"));
    // Deleting an unknown key does nothing, and Save() reports success although this store has no
    // file.
    prefs.DeleteKey("never there");
    EXPECT_TRUE(prefs.Save());
}

// Values that a text format can easily get wrong.
PreferenceMap AwkwardValues() {
    // Infinities have no JSON number, -0.0f can lose its sign, and text that is not valid UTF-8
    // cannot stand in a JSON string as it is. The explicit length 3 keeps the zero byte in "a\0b",
    // where a plain literal would end after the "a". An empty key is valid too.
    return {
        {"int.max", std::numeric_limits<int>::max()},
        {"int.min", std::numeric_limits<int>::min()},
        {"int.zero", 0},
        {"float.tenth", 0.1f},
        {"float.negzero", -0.0f},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.denorm", std::numeric_limits<float>::denorm_min()},
        {"float.inf", std::numeric_limits<float>::infinity()},
        {"float.-inf", -std::numeric_limits<float>::infinity()},
        {"str.empty", std::string()},
        {"str.json", std::string("{\"a\": [1, \"\\\\\"]}\n\t\r")},
        {"str.nul", std::string("a\0b", 3)},
        {"str.utf8", std::string("\xE2\x99\xA0 \xF0\x9F\x82\xA1 \xC3\xA9")},
        {"str.bad-utf8", std::string("\xFF\xFE\xC0\xAF\xED\xA0\x80 end")},
        {"str.json-record", std::string(R"({"cards":[1,2,3],"stake":"200000000000"})")},
        {std::string("key\xFF with bad utf8"), 3},
        {"", std::string("empty key")},
    };
}

// Takes the store's base type, so the same check serves the memory store and the file store. It
// looks up the expected keys and does not notice extra ones.
void ExpectSameValues(const PreferenceMap& expected, const NUX::CORE::PreferencesStore& store) {
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE("key " + key);
        ASSERT_TRUE(store.HasKey(key));
        if (const int* number = std::get_if<int>(&value)) {
            // 12345 does not occur among the test values, so a value stored under the wrong type
            // shows up as a mismatch and cannot pass by chance.
            EXPECT_EQ(store.GetInt(key, 12345), *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            float got = store.GetFloat(key, 12345.f);
            // -0.0f == 0.0f is true, so the sign needs its own check.
            EXPECT_EQ(std::signbit(got), std::signbit(*real));
            EXPECT_EQ(got, *real);
        } else {
            EXPECT_EQ(store.GetString(key, "<default>"), std::get<std::string>(value));
        }
    }
}

TEST(PreferencesFormat, RoundTripKeepsEveryValueAndType) {
    PreferenceMap values = AwkwardValues();
    Result<PreferenceMap> decoded = DecodePreferences(EncodePreferences(values));
    ASSERT_TRUE(decoded) << decoded.error();
    ExpectSameValues(values, MemoryPreferences(decoded.value()));
    // Equal sizes rule out extra entries, which the lookup by key would miss.
    EXPECT_EQ(decoded->size(), values.size());
}

TEST(PreferencesFormat, NanSurvives) {
    // Tested apart because NaN is not equal to itself, so the comparison in ExpectSameValues would
    // fail on it.
    PreferenceMap values{{"nan", std::numeric_limits<float>::quiet_NaN()}};
    Result<PreferenceMap> decoded = DecodePreferences(EncodePreferences(values));
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_TRUE(std::isnan(std::get<float>(decoded->at("nan"))));
}

class FilePreferencesTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return folder_.path() / "prefs.json"; }

    // Bypasses the store to plant arbitrary bytes. The stream closes on return, so the content is
    // in the file before a store opens it.
    void WriteRaw(const std::string& text) {
        std::ofstream out(File(), std::ios::binary);
        out << text;
    }

    // Looks at the names directly in the folder and does not enter subfolders. The order of the
    // result is unspecified.
    std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::filesystem::path> found;
        for (const auto& item : std::filesystem::directory_iterator(folder_.path())) {
            if (item.path().filename().string().rfind(prefix, 0) == 0) {
                found.push_back(item.path());
            }
        }
        return found;
    }

    TempFolder folder_;
};

TEST_F(FilePreferencesTest, ValuesSurviveARestart) {
    {
        // The inner scope ends this store before the next one opens the file, as a restart would.
        FilePreferences prefs(File());
        for (const auto& entry : AwkwardValues()) {
            // A named reference: lambdas cannot capture structured bindings in C++20.
            const std::string& key = entry.first;
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // The branches must be chosen at compile time: the lambda is compiled for each
                    // type in the variant, and SetInt would not accept a string.
                    if constexpr (std::is_same_v<T, int>) {
                        prefs.SetInt(key, v);
                    } else if constexpr (std::is_same_v<T, float>) {
                        prefs.SetFloat(key, v);
                    } else {
                        prefs.SetString(key, v);
                    }
                },
                entry.second);
        }
        ASSERT_TRUE(prefs.Save()) << prefs.LastError();
    }
    FilePreferences reopened(File());
    ExpectSameValues(AwkwardValues(), reopened);
    // An empty path means that the file was accepted as valid, so the values did not come from a
    // salvage.
    EXPECT_TRUE(reopened.MovedAside().empty());
}

TEST_F(FilePreferencesTest, DeletionAndUnsavedChanges) {
    {
        FilePreferences prefs(File());
        prefs.SetInt("kept", 1);
        prefs.SetInt("deleted", 2);
        ASSERT_TRUE(prefs.Save());
        prefs.DeleteKey("deleted");
        ASSERT_TRUE(prefs.Save());
        // Set after the last Save(), so it must be lost: the destructor does not save.
        prefs.SetInt("unsaved", 3);
    }
    FilePreferences reopened(File());
    EXPECT_TRUE(reopened.HasKey("kept"));
    EXPECT_FALSE(reopened.HasKey("deleted"));
    EXPECT_FALSE(reopened.HasKey("unsaved"));
}

TEST_F(FilePreferencesTest, FirstRunStartsEmptyWithoutMessage) {
    ::testing::internal::CaptureStderr();
    FilePreferences prefs(File());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(prefs.Values().empty());
    // Opening a store does not create its file; that waits for the first Save().
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(FilePreferencesTest, SaveCreatesMissingFolder) {
    FilePreferences prefs(folder_.path() / "new" / "deeper" / "prefs.json");
    prefs.SetInt("a", 1);
    EXPECT_TRUE(prefs.Save()) << prefs.LastError();
    // The file is read through a new store, so the value must have reached the disk.
    EXPECT_EQ(FilePreferences(prefs.File()).GetInt("a"), 1);
}

TEST_F(FilePreferencesTest, SaveIntoUnwritablePlaceReportsFailure) {
    // A regular file where the folder should be: refused even for root.
    WriteRaw("not a folder");
    // The parent of this path is the regular file just written, so the folder cannot be created.
    FilePreferences prefs(File() / "prefs.json");
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_FALSE(prefs.LastError().empty());
}

TEST_F(FilePreferencesTest, FailedSaveKeepsOldFileAndLeavesNoTemporary) {
    {
        FilePreferences prefs(File());
        prefs.SetInt("a", 1);
        ASSERT_TRUE(prefs.Save());
    }
    // A folder in place of the target makes the rename fail after the temp write.
    std::filesystem::path blocked = folder_.path() / "blocked.json";
    std::filesystem::create_directories(blocked / "child");
    FilePreferences prefs(blocked);
    prefs.SetInt("a", 2);
    EXPECT_FALSE(prefs.Save());
    // The temporary is written before the rename is tried, so the failed save has to remove it
    // again.
    EXPECT_TRUE(FilesStartingWith("blocked.json.tmp").empty());
    // The failure concerned another name in the same folder; the file saved earlier must be
    // untouched.
    EXPECT_EQ(FilePreferences(File()).GetInt("a"), 1);
}

// One damaged file and the values that can still be read from it. Where salvaged is left out, the
// store is expected to start empty.
struct CorruptCase {
    const char* name;
    std::string contents;
    PreferenceMap salvaged = {};  // what the store starts from
};

std::ostream& operator<<(std::ostream& out, const CorruptCase& c) {
    return out << c.name;
}

class CorruptFileTest : public FilePreferencesTest,
                        public ::testing::WithParamInterface<CorruptCase> {};

// The whole file is kept as it was, and the store starts from every value it
// still holds.
TEST_P(CorruptFileTest, IsMovedAsideAndStoreStartsFromWhatItHolds) {
    const std::string contents = GetParam().contents;
    WriteRaw(contents);

    ::testing::internal::CaptureStderr();
    FilePreferences prefs(File());
    std::string message = ::testing::internal::GetCapturedStderr();

    // Compares the whole map, so a damaged entry that slipped in fails the test just as a lost
    // good one does.
    EXPECT_EQ(prefs.Values(), GetParam().salvaged);
    EXPECT_EQ(prefs.SalvagedValues(), GetParam().salvaged.size());
    EXPECT_NE(message.find("corrupt"), std::string::npos) << message;
    EXPECT_NE(message.find(File().string()), std::string::npos) << message;
    ASSERT_FALSE(prefs.MovedAside().empty());
    EXPECT_EQ(prefs.MovedAside().filename().string().rfind("prefs.json.corrupt-", 0), 0u);
    // Moved, not copied: the original name stays free until the next save.
    EXPECT_FALSE(std::filesystem::exists(File()));
    std::string kept;
    ASSERT_TRUE(ReadWholeFile(prefs.MovedAside(), &kept));
    EXPECT_EQ(kept, contents) << "the damaged file must be kept as it was";

    // The store must remain usable after damage, and its save creates a sound file under the
    // original name.
    prefs.SetInt("fresh", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(FilePreferences(File()).GetInt("fresh"), 1);
}

// A valid beginning up to the value of "entries"; the cases add the list and the closing brace,
// whole or damaged.
const std::string kValidHead = R"({"format":"tarvio-preferences","version":1,"entries":)";

// Builds the ManyValues case: 300000 copies of "{}," and a last "{}" give 300001 entries, none of
// which has a key. Reserving first avoids repeated growth.
std::string Repeated(const std::string& piece, int times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// Bad entries are dropped one by one. With RepeatedKey the first value stays, so "a" is 1.
// OneBadEntry loses the list value, the entry without a value and the bare 7, but keeps "chips"
// and "d". CutShort keeps the entries completed before the cut; its key_hex 6869 is "hi".
// 4294967296 is 2^32, too big for a 32-bit int, and 1e300 is beyond the range of float.
// DeepNesting opens 200000 brackets, which could exhaust the stack of a parser that calls itself
// for each level.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptFileTest,
    ::testing::Values(
        CorruptCase{"Empty", ""}, CorruptCase{"Garbage", "\x01\x02garbage\xFF"},
        CorruptCase{"Truncated", kValidHead + R"([{"key":"a","type":"int","val)"},
        CorruptCase{"OtherDocument", R"({"format":"something-else","version":1,"entries":[]})"},
        CorruptCase{"FutureVersion", R"({"format":"tarvio-preferences","version":9,"entries":[]})"},
        CorruptCase{"NotAnArray", kValidHead + "{}}"},
        CorruptCase{"UnknownType", kValidHead + R"([{"key":"a","type":"bool","value":true}]})"},
        CorruptCase{"IntTooBig", kValidHead + R"([{"key":"a","type":"int","value":4294967296}]})"},
        CorruptCase{"IntIsFraction", kValidHead + R"([{"key":"a","type":"int","value":1.5}]})"},
        CorruptCase{"FloatIsText", kValidHead + R"([{"key":"a","type":"float","value":"x"}]})"},
        CorruptCase{"FloatTooBig", kValidHead + R"([{"key":"a","type":"float","value":1e300}]})"},
        CorruptCase{"StringIsNumber", kValidHead + R"([{"key":"a","type":"string","value":1}]})"},
        CorruptCase{"BadHex", kValidHead + R"([{"key_hex":"zz","type":"int","value":1}]})"},
        CorruptCase{"RepeatedKey",
                    kValidHead + R"([{"key":"a","type":"int","value":1},)" +
                        R"({"key":"a","type":"int","value":2}]})",
                    {{"a", 1}}},
        CorruptCase{"OneBadEntry",
                    kValidHead + R"([{"key":"chips","type":"string","value":"5000"},)" +
                        R"({"key":"b","type":"int","value":[1]},{"key":"c","type":"int"},)" +
                        R"(7,{"key":"d","type":"float","value":0.5}]})",
                    {{"chips", std::string("5000")}, {"d", 0.5f}}},
        CorruptCase{"CutShort",
                    kValidHead + R"([{"key":"chips","type":"string","value":"5000"},)" +
                        R"({"key_hex":"6869","type":"int","value":3},{"key":"c","ty)",
                    {{"chips", std::string("5000")}, {"hi", 3}}},
        // Found by fuzzing: an object inside an entry that is a list.
        CorruptCase{"EntryListHoldingAnObject",
                    kValidHead + R"([[{"key":"a"}],{"key":"k","type":"int","value":1}]})",
                    {{"k", 1}}},
        CorruptCase{"BytesPastTheEnd",
                    kValidHead + R"([{"key":"chips","type":"string","value":"9"}]} x)",
                    {{"chips", std::string("9")}}},
        CorruptCase{"NoKey", kValidHead + R"([{"type":"int","value":1}]})"},
        CorruptCase{"ManyValues", kValidHead + "[" + Repeated("{},", 300000) + "{}]}"},
        CorruptCase{"DeepNesting", std::string(200000, '[')},
        CorruptCase{"DeepNestingClosed", std::string(100000, '[') + std::string(100000, ']')}),
    [](const auto& tested) { return std::string(tested.param.name); });

// What a reload sees when the saving process dies at a given moment.
struct KillCase {
    const char* name;
    // The process ends inside the hook for this step, so nothing after the step takes place.
    AtomicWriteStep killAt;
    bool sigkill;  // else _exit, skipping every destructor
    // 1 is the value from the save that finished earlier, 2 the one from the interrupted save.
    int expected;  // value of "v" after the reload
};

std::ostream& operator<<(std::ostream& out, const KillCase& c) {
    return out << c.name;
}

class KillDuringSaveTest : public FilePreferencesTest,
                           public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillDuringSaveTest, LeavesOldOrNewContentNeverTorn) {
    {
        FilePreferences prefs(File());
        prefs.SetInt("v", 1);
        // A long text makes a partly written file easy to notice. Its letter, 'o' for old or 'n'
        // for new, also shows whether both values come from the same save.
        prefs.SetString("big", std::string(100000, 'o'));
        ASSERT_TRUE(prefs.Save());
    }
    const KillCase& c = GetParam();
    // The save runs in a child because the process doing it really has to die; the parent then
    // examines what is left on disk.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must leave through _exit or the signal. Returning from here would let it carry on
    // as a second copy of the test program.
    if (child == 0) {
        FilePreferences prefs(File());
        prefs.SetInt("v", 2);
        prefs.SetString("big", std::string(100000, 'n'));
        // Runs within Save() and is told the step reached; steps other than the chosen one pass
        // without effect.
        prefs.SetSaveHookForTest([&](AtomicWriteStep step) {
            if (step == c.killAt) {
                if (c.sigkill) {
                    ::kill(::getpid(), SIGKILL);
                }
                ::_exit(0);
            }
        });
        // If Save() returns, the child exits with 3, which fails the parent's check for either
        // kind of ending.
        prefs.Save();
        ::_exit(3);  // the hook did not fire
    }
    int status = 0;
    // Waiting also releases the child's process id. Until then a check for a running writer could
    // still find it, and temporaries of running writers are left alone.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (c.sigkill) {
        ASSERT_TRUE(WIFSIGNALED(status));
    } else {
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
    }

    FilePreferences reloaded(File());
    // Opening the store is what removes the temporary, so this check has to come after the
    // constructor.
    EXPECT_TRUE(FilesStartingWith("prefs.json.tmp-").empty()) << "the dead writer's temporary";
    EXPECT_TRUE(reloaded.MovedAside().empty()) << "file was torn";
    EXPECT_EQ(reloaded.GetInt("v"), c.expected);
    // "big" must come from the same save as "v": 1 goes with 'o', 2 with 'n'.
    char fill = c.expected == 1 ? 'o' : 'n';
    EXPECT_EQ(reloaded.GetString("big"), std::string(100000, fill));
    // A temporary left by the dead writer must not stop later saves.
    reloaded.SetInt("v", 4);
    ASSERT_TRUE(reloaded.Save());
    EXPECT_EQ(FilePreferences(File()).GetInt("v"), 4);
}

// The rename is the turning point: an end before it leaves the old content, an end after it the
// new. Both ways of dying before the rename must give the same result.
INSTANTIATE_TEST_SUITE_P(
    Cases, KillDuringSaveTest,
    ::testing::Values(KillCase{"ExitBeforeRename", AtomicWriteStep::TempWritten, false, 1},
                      KillCase{"KilledBeforeRename", AtomicWriteStep::TempWritten, true, 1},
                      KillCase{"KilledAfterRename", AtomicWriteStep::Renamed, true, 2}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Fills a store with a value the player would miss.
void SaveChips(const std::filesystem::path& file) {
    FilePreferences prefs(file);
    prefs.SetString("chips", "123456");
    ASSERT_TRUE(prefs.Save()) << prefs.LastError();
}

// Uses EXPECT because ASSERT returns without a value and so cannot stand in a function that
// returns a string.
std::string Contents(const std::filesystem::path& file) {
    std::string text;
    EXPECT_TRUE(ReadWholeFile(file, &text)) << file;
    return text;
}

// Reads nothing, as a failing disk would.
bool FailingRead(const std::filesystem::path&, std::string*, std::string* error) {
    *error = "Input/output error";
    // Stands in for the store's normal reading function. The error text set above is expected to
    // appear in the store's message.
    return false;
}

// Reopens a store whose file cannot be read; the old file must survive the
// next save, moved aside.
void ExpectMovedAsideAndKept(FilePreferences& prefs, const std::filesystem::path& file,
                             const std::string& saved) {
    EXPECT_TRUE(prefs.Values().empty());
    // The move succeeded, so the old content is out of the way and saving is allowed again.
    EXPECT_FALSE(prefs.SavingBlocked());
    ASSERT_FALSE(prefs.MovedAside().empty());
    prefs.SetInt("fresh", 1);
    ASSERT_TRUE(prefs.Save()) << prefs.LastError();
    // The moved file keeps its mode, which one caller has set to none, so reading must be allowed
    // before its content can be compared.
    std::filesystem::permissions(prefs.MovedAside(), std::filesystem::perms::owner_read,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(Contents(prefs.MovedAside()), saved) << "the player's chips were overwritten";
    EXPECT_EQ(FilePreferences(file).GetInt("fresh"), 1);
}

TEST_F(FilePreferencesTest, AnUnreadableFileIsMovedAsideNotOverwritten) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads files whatever their mode; see the faked read below";
    }
    SaveChips(File());
    // Has to be read before the permissions are taken away on the next line.
    const std::string saved = Contents(File());
    // Renaming needs rights on the folder and not on the file, so the store can still move what it
    // cannot read.
    std::filesystem::permissions(File(), std::filesystem::perms::none);
    ::testing::internal::CaptureStderr();
    FilePreferences prefs(File());
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("cannot be read"), std::string::npos) << message;
    ExpectMovedAsideAndKept(prefs, File(), saved);
}

TEST_F(FilePreferencesTest, AFailedReadIsMovedAsideNotOverwritten) {
    SaveChips(File());
    const std::string saved = Contents(File());
    ::testing::internal::CaptureStderr();
    // The file itself is sound and just the reading is replaced, so this case works for root as
    // well.
    FilePreferences prefs(File(), FailingRead);
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("cannot be read (Input/output error)"), std::string::npos) << message;
    ExpectMovedAsideAndKept(prefs, File(), saved);
}

// Past its cap the file is kept aside whole and its values are read back,
// the balance with them: the player never simply starts afresh.
TEST_F(FilePreferencesTest, AFileTooLargeIsMovedAsideAndItsValuesRead) {
    {
        FilePreferences prefs(File());
        prefs.SetString("a.chips", "1000000010");
        // This one value is as long as the cap, so the keys and the format around it push the file
        // over.
        prefs.SetString("b.records", std::string(kMaxPreferencesBytes, 'r'));
        prefs.SetInt("c.sound", 1);
        // Save() succeeds at this size; the cap makes itself felt when the file is opened.
        ASSERT_TRUE(prefs.Save());
    }
    const std::uintmax_t size = std::filesystem::file_size(File());
    ASSERT_GT(size, kMaxPreferencesBytes);
    ::testing::internal::CaptureStderr();
    FilePreferences prefs(File());
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("larger than"), std::string::npos) << message;
    EXPECT_EQ(prefs.GetString("a.chips"), "1000000010");
    EXPECT_EQ(prefs.GetInt("c.sound", 0), 1);
    EXPECT_EQ(prefs.GetString("b.records").size(), kMaxPreferencesBytes);
    ASSERT_FALSE(prefs.MovedAside().empty());
    // The same size as before shows that the copy was not cut at the cap.
    EXPECT_EQ(std::filesystem::file_size(prefs.MovedAside()), size);

    WriteRaw("");
    // Three times the cap in zero bytes holds no values, so the store starts empty but still keeps
    // the file whole.
    std::filesystem::resize_file(File(), 3 * kMaxPreferencesBytes);  // sparse: nothing to read
    ::testing::internal::CaptureStderr();
    FilePreferences zeros(File());
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(zeros.Values().empty());
    EXPECT_EQ(std::filesystem::file_size(zeros.MovedAside()), 3 * kMaxPreferencesBytes);
}

// Damage found at every start keeps only the newest five copies of each kind.
TEST_F(FilePreferencesTest, KeptCopiesStopAtTheNewestFiveOfEachKind) {
    // Eight rounds produce eight copies of each kind. Keeping five drops rounds 0, 1 and 2, so
    // "{torn 3" to "{torn 7" remain.
    for (int start = 0; start < 8; ++start) {
        // Written anew in each round, because opening the store moves the file away.
        WriteRaw("{torn " + std::to_string(start));
        ::testing::internal::CaptureStderr();
        FilePreferences prefs(File());
        // KeepAside stores a text under a kind of the caller's choosing; a path that is not empty
        // means it was written.
        EXPECT_FALSE(prefs.KeepAside("history", "[damaged " + std::to_string(start)).empty());
        ::testing::internal::GetCapturedStderr();
    }
    std::vector<std::string> kept;
    for (const auto& path : FilesStartingWith("prefs.json.corrupt-")) {
        std::string text;
        ASSERT_TRUE(ReadWholeFile(path, &text));
        kept.push_back(text);
    }
    // The folder is listed in no fixed order, so the texts are sorted before they are compared.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept,
              (std::vector<std::string>{"{torn 3", "{torn 4", "{torn 5", "{torn 6", "{torn 7"}));
    // Each kind has its own limit: five of these stay beside the five corrupt copies, ten files in
    // all.
    EXPECT_EQ(FilesStartingWith("prefs.json.damaged-history-").size(), 5u);
}

TEST_F(FilePreferencesTest, AFileThatCanBeNeitherReadNorMovedIsNeverSavedOver) {
    // A name of 235 bytes leaves room for a temporary's ".tmp-<pid>-<n>" but
    // not for the ".corrupt-<time>" of a moved file: the move fails even for root.
    const std::filesystem::path file = folder_.path() / (std::string(230, 'p') + ".json");
    // With the usual limit of 255 bytes for a name, ".corrupt-" and a 16-character time such as
    // 20250101T000000Z add 25 to 235, giving 260. A temporary's shorter ending still fits, so this
    // first save works.
    SaveChips(file);
    const std::string saved = Contents(file);

    ::testing::internal::CaptureStderr();
    {
        FilePreferences prefs(file, FailingRead);
        // The content could be neither read nor set aside, so a save would destroy the last copy;
        // the store refuses instead.
        EXPECT_TRUE(prefs.SavingBlocked());
        EXPECT_TRUE(prefs.MovedAside().empty());
        prefs.SetString("chips", "0");
        EXPECT_FALSE(prefs.Save());
        EXPECT_NE(prefs.LastError().find("not saved"), std::string::npos) << prefs.LastError();
        // A second refused save, so that the check below can tell whether the message is repeated.
        EXPECT_FALSE(prefs.Save());
    }
    // Fetched after the store is gone, so anything its destructor printed would be included.
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Contents(file), saved);
    EXPECT_NE(message.find("nothing will be saved over that file"), std::string::npos) << message;
    // The first and the last occurrence being at the same position means that there is just one.
    EXPECT_EQ(message.find("preferences:"), message.rfind("preferences:")) << "reported once";
    // A refused save must not leave a temporary behind either.
    EXPECT_TRUE(FilesStartingWith(file.filename().string() + ".tmp-").empty());
}

using testing::EndedProcess;

TEST_F(FilePreferencesTest, OpeningRemovesOnlyThisStoresStaleTemporaries) {
    SaveChips(File());
    // Temporaries carry the process id of their writer, and the store uses it to decide whether a
    // file is stale.
    const std::string dead = std::to_string(EndedProcess());
    const std::string self = std::to_string(::getpid());
    pid_t live = ::fork();  // a writer that is still running
    // The child sleeps in pause() until it is killed, which keeps its process id in use while the
    // store opens.
    if (live == 0) {
        ::pause();
        ::_exit(0);
    }
    // A name is removed when it is this store's file name, ".tmp-", the id of an ended process or
    // of this one, "-" and a number. Leaving out the number, using "x" for it, or putting another
    // name in front keeps the file.
    const struct {
        std::string name;
        bool removed;
    } files[] = {
        {"prefs.json.tmp-" + dead + "-0", true},
        {"prefs.json.tmp-" + dead + "-17", true},
        {"prefs.json.tmp-" + self + "-3", true},
        {"prefs.json.tmp-" + std::to_string(live) + "-0", false},
        {"prefs.json.tmp-" + dead, false},
        {"prefs.json.tmp-" + dead + "-x", false},
        {"prefs.json.tmp--1", false},
        {"prefs.json.tmpfile", false},
        {"prefs.json.corrupt-20250101T000000Z", false},
        {"other.json.tmp-" + dead + "-0", false},
        {"xprefs.json.tmp-" + dead + "-0", false},
    };
    for (const auto& f : files) {
        std::ofstream(folder_.path() / f.name) << "partial";
    }
    // A folder with a matching name must stay, and so must a matching file one level down: the
    // cleaning takes files directly beside the store's own.
    std::filesystem::create_directory(folder_.path() / ("prefs.json.tmp-" + dead + "-5"));
    std::filesystem::create_directory(folder_.path() / "sub");
    std::ofstream(folder_.path() / "sub" / ("prefs.json.tmp-" + dead + "-0")) << "partial";

    // The cleaning happens in the constructor, so the child must still be running here and is
    // killed just afterwards.
    FilePreferences prefs(File());
    ::kill(live, SIGKILL);
    ::waitpid(live, nullptr, 0);

    // The store's own file shares the prefix and must come through the cleaning with its value.
    EXPECT_EQ(prefs.GetString("chips"), "123456");
    for (const auto& f : files) {
        EXPECT_EQ(std::filesystem::exists(folder_.path() / f.name), !f.removed) << f.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder_.path() / ("prefs.json.tmp-" + dead + "-5")));
    EXPECT_TRUE(
        std::filesystem::exists(folder_.path() / "sub" / ("prefs.json.tmp-" + dead + "-0")));
}

}  // namespace
}  // namespace engine
