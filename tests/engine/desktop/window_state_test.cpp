/*
 * Checks how the window's size and fullscreen flag are loaded from and saved to a small JSON file.
 * A table of file contents drives the load test, a second test probes the size cap from both
 * sides, and the last saves a state and loads it back. Each test writes into its own temporary
 * folder, so none depends on another's file.
 */
#include "engine/desktop/WindowState.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/services/TempFolder.h"

namespace engine {
namespace {

struct StoredCase {
    const char* name;
    const char* contents;  // nullptr: no file
    WindowState expected;
    // GoogleTest finds this by argument lookup and prints the case name in failure messages
    // instead of the struct's raw bytes.
    friend void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }
};

class WindowStateLoad : public ::testing::TestWithParam<StoredCase> {};

TEST_P(WindowStateLoad, ReadsWhatIsSaneAndDefaultsTheRest) {
    testing::TempFolder folder;
    const auto file = folder.path() / "window.json";
    if (GetParam().contents) {
        // The temporary stream closes at the end of this statement, so the contents are on disk
        // before the load below.
        std::ofstream(file) << GetParam().contents;
    }
    const WindowState state = LoadWindowState(file);
    EXPECT_EQ(state.width, GetParam().expected.width);
    EXPECT_EQ(state.height, GetParam().expected.height);
    EXPECT_EQ(state.fullscreen, GetParam().expected.fullscreen);
}

// Width and height stand or fall together: in TooSmall a width of 10 also discards the valid
// height of 900, giving 1280x720, while fullscreen stays true. Excessive nesting rejects the whole
// file, valid fields included.
INSTANTIATE_TEST_SUITE_P(
    Files, WindowStateLoad,
    ::testing::Values(
        StoredCase{"NoFile", nullptr, {1280, 720, false}},
        StoredCase{"Saved", R"({"width":1600,"height":900,"fullscreen":true})", {1600, 900, true}},
        StoredCase{"NotJson", "width=3", {1280, 720, false}},
        StoredCase{"TooSmall", R"({"width":10,"height":900,"fullscreen":true})", {1280, 720, true}},
        StoredCase{"Huge", R"({"width":99999999999,"height":900})", {1280, 720, false}},
        StoredCase{
            "WrongTypes", R"({"width":"big","height":900,"fullscreen":1})", {1280, 720, false}},
        StoredCase{"AnArray", "[1,2,3]", {1280, 720, false}},
        StoredCase{"PastTheSignedRange",
                   R"({"width":18446744073709550000,"height":900})",
                   {1280, 720, false}},
        StoredCase{"NestedTooDeeply",
                   R"({"width":1600,"height":900,"fullscreen":true,"x":[[[[[[[[[1]]]]]]]]]})",
                   {1280, 720, false}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A file the game wrote is some 50 bytes: anything past a few KiB is not
// read, however well-formed, and is not parsed at all.
TEST(WindowStateLoadLimits, AFileOverItsCapGivesTheDefaults) {
    testing::TempFolder folder;
    const auto file = folder.path() / "window.json";
    const std::string saved = R"({"width":1600,"height":900,"fullscreen":true})";
    // Trailing spaces are legal JSON, so the padding changes only the length, bringing the file to
    // exactly the cap.
    std::ofstream(file) << saved << std::string(kMaxWindowStateBytes - saved.size(), ' ');
    EXPECT_EQ(LoadWindowState(file), (WindowState{1600, 900, true})) << "at the cap";
    // Append mode keeps the padded contents; a plain open would truncate them.
    std::ofstream(file, std::ios::app) << ' ';
    EXPECT_EQ(LoadWindowState(file), WindowState{}) << "one byte past it";
    std::ofstream(file) << std::string(1u << 20, '[');
    EXPECT_EQ(LoadWindowState(file), WindowState{}) << "a MiB of brackets";
}

TEST(WindowStateSave, RoundTrips) {
    testing::TempFolder folder;
    const auto file = folder.path() / "window.json";
    std::string error;
    ASSERT_TRUE(SaveWindowState(file, {1024, 600, true}, &error)) << error;
    const WindowState state = LoadWindowState(file);
    EXPECT_EQ(state.width, 1024);
    EXPECT_EQ(state.height, 600);
    EXPECT_TRUE(state.fullscreen);
    // The parent folder does not exist, so the save must fail and fill in the error text.
    EXPECT_FALSE(SaveWindowState(folder.path() / "missing" / "window.json", {}, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
