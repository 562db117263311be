#include "engine/log/LogCapture.h"
#include "game/startup/ZANPageLoad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/crypto/BundleKeys.h"
#include "core/crypto/Encrypt.h"
#include "core/io/IOManager.h"
#include "engine/media/SdlRenderer.h"
#include "engine/media/Viewport.h"
#include "engine/runtime/Image.h"
#include "engine/services/AtomicFile.h"
#include "game/logic/ZANController.h"
#include "game/services/web/ZANWebService.h"
#include "game/startup/StartupPicture.h"
#include "tests/game/startup/StartupTestScenes.h"
#include "tests/support/PngPixels.h"
#include "tests/support/StartupRun.h"

namespace NUX::TARVIO {
namespace {

using engine::testing::Near;
using engine::testing::PngPixels;
using engine::testing::Rgb;
using NUX::UTILS::Encrypt;
using testing::BundleFolderCopy;
using testing::ProbeMenu;
using testing::StartupRun;

// Reads back a drawn frame, so it is meant for runs that leave drawing on. Alpha is dropped
// because the reference pixels have none.
Rgb PixelOf(engine::HeadlessRuntime& rt, int x, int y) {
    const engine::Rgba8 p = rt.renderer()->ReadPixel(x, y);
    return {p.r, p.g, p.b};
}

TEST(PageLoad, ShowsThePictureThenLoadsTheMenuNamedByTheBundleAfterThreeSeconds) {
    StartupRun run;
    ProbeMenu menu;
    run.StandIn(testing::kMenuPath, menu.Builder());
    run.Start();

    EXPECT_EQ(run.app().activeScene(), "PageLoad");
    ASSERT_TRUE(ZANPageLoad::instance.alive());
    EXPECT_FALSE(ZANPageLoad::instance->failed());
    EXPECT_EQ(ZANPageLoad::SceneMenu, "Menu");
    EXPECT_EQ(ZANPageLoad::ScenePlay, "GamePlay");
    ASSERT_NE(ZANPageLoad::bundleCardPack01, nullptr);
    ASSERT_NE(ZANPageLoad::bundleCardPack02, nullptr);
    // One name from each pack shows that the two pointers lead to different contents and are not
    // swapped.
    EXPECT_NE(ZANPageLoad::bundleCardPack01->Find("classic_00"), nullptr);
    EXPECT_NE(ZANPageLoad::bundleCardPack02->Find("big_51"), nullptr);
    // Every bundle is loaded: the fonts live in the last one.
    EXPECT_NE(run.runtime().bundles().Find("DejaVuSans"), nullptr);
    const engine::GameObject* web = run.harness().Find("ZANWebService");
    ASSERT_NE(web, nullptr);
    // Persistent objects outlast a scene change, and this one is needed after the page gives way
    // to the menu.
    EXPECT_TRUE(web->persistent());

    // The frame shows the start-up picture, pixel for pixel at 1280x720.
    const PngPixels picture(
        (testing::BuildAppDataFolder() / "StreamingAssets/startup.png").string());
    ASSERT_TRUE(picture.ok());
    // Two points lie five pixels in from opposite corners (1279 - 5 = 1274, 719 - 5 = 714), one is
    // the centre and two fall on the middle part, so a shifted or scaled picture shows up. The
    // margin of 8 allows for small rounding in the drawing.
    for (auto [x, y] : {std::pair{5, 5}, {640, 360}, {1274, 714}, {560, 250}, {640, 520}}) {
        EXPECT_TRUE(Near(PixelOf(run.runtime(), x, y), picture.At(x, y), 8))
            << x << "," << y << ": " << PixelOf(run.runtime(), x, y) << " vs " << picture.At(x, y);
    }

    // Three seconds of game time after the start-up's first frame, not one frame sooner.
    run.harness().Advance(179);
    EXPECT_EQ(run.app().activeScene(), "PageLoad");
    run.harness().Advance(1);
    EXPECT_EQ(run.app().activeScene(), "Menu");
    EXPECT_TRUE(run.harness().Click("ProbePlay"));
    EXPECT_EQ(menu.clicks, 1);
}

TEST(PageLoad, TheFlashPageCountsGameTime) {
    StartupRun run({.draw = false});
    ProbeMenu menu;
    run.StandIn(testing::kMenuPath, menu.Builder());
    run.Start();
    // With the time scale at 0 ten seconds of frames add no game time, although they are more than
    // three times the wait. Set back to 1, the wait goes on as usual.
    run.app().SetTimeScale(0);
    run.harness().AdvanceSeconds(10);
    EXPECT_EQ(run.app().activeScene(), "PageLoad");
    run.app().SetTimeScale(1);
    EXPECT_TRUE(run.RunToMenu());
}

TEST(PageLoad, PutsTheStoredKeysOnTheRuntimesStore) {
    StartupRun run({.draw = false});
    run.Start();
    auto& io = NUX::CORE::IOManager::Instance();
    // The last argument saves at once, so the value can be read straight from the runtime's store.
    // The store knows the key in the form ParseKey gives it, not by its plain name.
    ASSERT_TRUE(io.Set("KEY_STARTUP_PROBE", 7, true));
    EXPECT_EQ(run.runtime().preferences().GetInt(io.ParseKey("KEY_STARTUP_PROBE"), 0), 7);
}

TEST(PageLoad, TheWebServiceObjectHasBroughtHandEvaluationUp) {
    StartupRun run({.draw = false});
    run.Start();
    // The test creates neither of these itself; both have to be up as a result of Start alone.
    EXPECT_TRUE(ZANWebService::_isInitialize);
    EXPECT_TRUE(ZANController::Instance().IsInitialized());
}

TEST(PageLoad, OnlyTheFirstControllerIsTheInstance) {
    StartupRun run({.draw = false});
    run.Start();
    ZANPageLoad* first = ZANPageLoad::instance.get();
    ASSERT_NE(first, nullptr);
    // Added while the first is alive, so the static instance is already taken and must go on
    // pointing to the first.
    run.app().CreateObject("Second").AddComponent<ZANPageLoad>();
    EXPECT_EQ(ZANPageLoad::instance.get(), first);
}

// --- A bundle that cannot be used ------------------------------------------

using Damage = std::function<void(const std::filesystem::path&)>;

// The remove has to come first: in the copied folder the file is a link to the build's own, and
// opening it for writing would follow the link and overwrite the real bundle. Afterwards the path
// holds an ordinary file that belongs to this test.
void Replace(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Reads through the link, so it gives the build's bytes as long as nothing has been put in their
// place.
std::vector<std::uint8_t> Contents(const std::filesystem::path& file) {
    std::string text;
    engine::ReadWholeFile(file, &text);
    return {text.begin(), text.end()};
}

// One way to spoil a bundle and what start-up must say about it. The bundle is given by name; the
// test turns it into a file name and hands damage the path in the copied folder.
struct DamageCase {
    const char* name;
    const char* bundle;
    StartupFailure::Kind kind;
    Damage damage;
    const char* detail;  // part of what the message says is wrong
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

const DamageCase kDamages[] = {
    {"Missing", "cardpack01", StartupFailure::Kind::Missing,
     [](const auto& f) { std::filesystem::remove(f); }, "is missing"},
    {"MissingMenu", "mainmenu", StartupFailure::Kind::Missing,
     [](const auto& f) { std::filesystem::remove(f); }, "is missing"},
    {"AFolder", "gameplay", StartupFailure::Kind::Unreadable,
     [](const auto& f) {
         // The link has to go before a folder can take its name. Something then exists at the path
         // but cannot be read as a file, which must count as Unreadable and not as Missing.
         std::filesystem::remove(f);
         std::filesystem::create_directory(f);
     },
     "cannot be read"},
    {"Truncated", "cardpack02", StartupFailure::Kind::Corrupt,
     [](const auto& f) {
         auto bytes = Contents(f);
         bytes.resize(bytes.size() / 2);
         Replace(f, bytes);
     },
     "is damaged"},
    {"WrongPassPhrase", "dupplicate", StartupFailure::Kind::Corrupt,
     [](const auto& f) {
         // DecryptBytes serves both ways here: the game's phrase first gives the plain bytes, then
         // a phrase of 62 x's garbles them again. The result is a whole file that was merely made
         // with another phrase.
         const auto plain = Encrypt::DecryptBytes(
             Contents(f), Encrypt::Utf16LeBytes(NUX::UTILS::BundlePassPhrase()));
         const std::string other(62, 'x');
         Replace(f, Encrypt::DecryptBytes(plain, Encrypt::Utf16LeBytes(other)));
     },
     "is damaged"},
    {"NotABundle", "mainmenu", StartupFailure::Kind::Corrupt,
     [](const auto& f) {
         std::vector<std::uint8_t> noise(4096);
         for (std::size_t i = 0; i < noise.size(); ++i) {
             // A fixed pattern instead of random bytes, so that each run sees the same file. The
             // cast keeps the low eight bits: 7, 138, then 269 - 256 = 13, and so on.
             noise[i] = static_cast<std::uint8_t>(i * 131 + 7);
         }
         Replace(f, noise);
     },
     "is damaged"},
    {"Empty", "gameplay", StartupFailure::Kind::Corrupt, [](const auto& f) { Replace(f, {}); },
     "is damaged"},
    {"ZeroedInside", "cardpack01", StartupFailure::Kind::Corrupt,
     [](const auto& f) {
         // The header and the index stay whole: only a picture's bytes are gone.
         auto bytes = Contents(f);
         // The length stays the same, so a check of the size alone would not notice. The range
         // ends 4096 bytes past the middle, which takes a bundle of at least 8191 bytes; one of
         // 10000 would lose bytes 5000 to 9095.
         std::fill(bytes.begin() + bytes.size() / 2, bytes.begin() + bytes.size() / 2 + 4096, 0);
         Replace(f, bytes);
     },
     "is damaged (its contents are not those the game was built with)"},
    {"LinkLoop", "cardpack01", StartupFailure::Kind::Unreadable,
     [](const auto& f) {
         std::filesystem::remove(f);
         // A link that points to itself: following it never ends and the system gives up with an
         // error. The words expected in the message are the system's own text for that error.
         std::filesystem::create_symlink(f, f);
     },
     "cannot be read (Too many levels of symbolic links)"},
    {"SparseGigabytes", "mainmenu", StartupFailure::Kind::Unreadable,
     [](const auto& f) {
         // Rewriting the file with its own contents looks idle but turns the link into a separate
         // file. Without it, resize_file would follow the link and stretch the build's bundle. The
         // new size is far above the limit of 256 MiB, which is 268435456 bytes.
         Replace(f, Contents(f));
         std::filesystem::resize_file(f, 2'000'000'000);  // sparse: nothing is written
     },
     "cannot be read (it holds 2000000000 bytes, more than the 256 MiB a game file may)"},
};

class DamagedBundle : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedBundle, StopsWithOneClearMessageAndNeverReachesTheMenu) {
    const DamageCase& c = GetParam();
    StartupRun run({.draw = false});
    // The copy lives in the run's data folder, so the run has to exist first. The damage must be
    // done before Start, since that is when the files are read.
    const BundleFolderCopy copy(run.dataFolder() / "app", testing::BuildAppDataFolder());
    const std::filesystem::path file = copy.File(NUX::UTILS::BundleFileName(c.bundle));
    c.damage(file);
    run.folders().appData = copy.appData();
    std::vector<StartupFailure> reported;
    // Collects each report instead of keeping the last, so that a second message for the same
    // fault would be seen.
    run.services().onFailure = [&](const StartupFailure& f) { reported.push_back(f); };
    ProbeMenu menu;
    // The menu is available even here, so staying on the page is start-up's own decision and not
    // the lack of a scene to go to.
    run.StandIn(testing::kMenuPath, menu.Builder());
    run.Start();

    ASSERT_EQ(reported.size(), 1u);
    const StartupFailure& failure = reported.front();
    EXPECT_EQ(failure.kind, c.kind);
    EXPECT_EQ(failure.bundle, c.bundle);
    EXPECT_EQ(failure.path, file);
    const std::string message = failure.Message();
    EXPECT_EQ(message.find('\n'), std::string::npos);
    // The message has to name the bundle, give the full path, say what is wrong and tell the
    // player what to do.
    for (const std::string& part :
         {std::string(c.bundle), file.string(), std::string(c.detail), std::string("Reinstall")}) {
        EXPECT_NE(message.find(part), std::string::npos) << message << "\nlacks: " << part;
    }
    ASSERT_TRUE(ZANPageLoad::instance.alive());
    EXPECT_TRUE(ZANPageLoad::instance->failed());

    // The screen says it too, and the menu never comes.
    EXPECT_TRUE(run.harness().IsVisible("StartupFailure"));
    EXPECT_NE(run.harness().TextOf("Problem").find(c.bundle), std::string::npos);
    EXPECT_EQ(run.harness().TextOf("Path"), file.string());
    // Five seconds is longer than the three-second wait, so a timer still running behind the
    // failure screen would have changed the scene by now.
    run.harness().AdvanceSeconds(5);
    EXPECT_EQ(run.app().activeScene(), "PageLoad");
    EXPECT_TRUE(run.harness().Click("QuitButton"));
    EXPECT_TRUE(run.app().quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedBundle, ::testing::ValuesIn(kDamages),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The list of what the build wrote is part of the installation: without it
// no bundle can be trusted.
TEST(PageLoad, AManifestThatCannotBeUsedStopsStartUp) {
    const struct {
        const char* what;
        Damage damage;
        StartupFailure::Kind kind;
        const char* detail;
    } cases[] = {
        {"missing", [](const auto& f) { std::filesystem::remove(f); },
         StartupFailure::Kind::Missing, "is missing"},
        {"damaged",
         [](const auto& f) {
             Replace(f, {'x', '\n'});
         },
         StartupFailure::Kind::Corrupt, "is damaged (line 1: not \"SHA-256 SIZE FILE\")"},
        {"without a bundle",
         [](const auto& f) {
             const auto bytes = Contents(f);
             std::string text(bytes.begin(), bytes.end());
             const auto line = text.find(NUX::UTILS::BundleFileName("gameplay"));
             // Cuts out the whole line that names the bundle, with its line break. With breaks at
             // 9 and 29 around it, the cut starts at 10 and takes 20 characters, 10 to 29. It also
             // works on the first line: rfind then gives npos, adding 1 wraps to 0, and the length
             // wraps to the position of the break plus 1.
             text.erase(text.rfind('\n', line) + 1, text.find('\n', line) - text.rfind('\n', line));
             Replace(f, {text.begin(), text.end()});
         },
         StartupFailure::Kind::Corrupt,
         "\"gameplay\" is damaged (it is not in the game's list of its files"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartupRun run({.draw = false});
        const BundleFolderCopy copy(run.dataFolder() / "app", testing::BuildAppDataFolder());
        // Only the list is touched and the bundles stay whole, so the failure can come from
        // nothing else.
        c.damage(copy.File("bundles.manifest"));
        run.folders().appData = copy.appData();
        std::vector<StartupFailure> reported;
        run.services().onFailure = [&](const StartupFailure& f) { reported.push_back(f); };
        run.Start();
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].kind, c.kind);
        EXPECT_NE(reported[0].Message().find(c.detail), std::string::npos) << reported[0].Message();
        EXPECT_FALSE(run.RunToMenu());
    }
}

TEST(PageLoad, TheBackKeyLeavesTheFailureScreen) {
    StartupRun run({.draw = false});
    const BundleFolderCopy copy(run.dataFolder() / "app", testing::BuildAppDataFolder());
    // Removes just the link in the copied folder; the build's file stays for the other tests.
    std::filesystem::remove(copy.File(NUX::UTILS::BundleFileName("dupplicate")));
    run.folders().appData = copy.appData();
    run.Start();
    ASSERT_TRUE(run.harness().IsVisible("StartupFailure"));
    // The quit button is not clicked here: the back key alone has to ask the app to quit.
    run.harness().PressBack();
    EXPECT_TRUE(run.app().quitRequested());
}

TEST(PageLoad, AMissingStartupPictureStillStarts) {
    StartupRun run({.width = 320, .height = 180});
    const BundleFolderCopy copy(run.dataFolder() / "app", testing::BuildAppDataFolder());
    std::filesystem::remove(copy.File("startup.png"));
    run.folders().appData = copy.appData();
    ProbeMenu menu;
    run.StandIn(testing::kMenuPath, menu.Builder());
    // Must be alive before Start, because the warning is written while the page is being set up.
    engine::LogCapture log;
    run.Start();
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "start-up picture"));
    // With no texture the page goes on without its picture. Unlike a bundle, the picture is not
    // essential, so this is a warning and the menu still comes.
    EXPECT_EQ(run.harness().Get<StartupPicture>("StartupPicture")->texture(), 0u);
    EXPECT_TRUE(run.RunToMenu());
}

// --- The picture covers the view whatever the window's shape ----------------

struct Shape {
    const char* name;
    int width, height;
    friend void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }
};

class PictureCover : public ::testing::TestWithParam<Shape> {};

TEST_P(PictureCover, FillsTheLetterboxedView) {
    const Shape& shape = GetParam();
    StartupRun run({.width = shape.width, .height = shape.height});
    run.Start();

    // In world units the picture is exactly the camera's view.
    const engine::GameObject* flash = run.harness().Find("StartupPicture");
    ASSERT_NE(flash, nullptr);
    const auto* image = flash->GetComponent<engine::Image>();
    const engine::Camera& camera = run.app().camera();
    const engine::Vec3 scale = flash->WorldScale();
    // The camera's size is half the height of its view, so the full height is twice that and the
    // width is the height times the design aspect. The image's own size counts only after the
    // object's world scale.
    EXPECT_NEAR(image->size.x * scale.x, 2 * camera.size * camera.designAspect, 1e-3);
    EXPECT_NEAR(image->size.y * scale.y, 2 * camera.size, 1e-3);

    // In pixels: picture up to every edge of the view, black bars beyond it.
    const engine::Viewport view = engine::FitViewport(
        {static_cast<float>(shape.width), static_cast<float>(shape.height)}, camera.designAspect);
    // Right and bottom are the last pixels inside the view, hence the -1. For a 16:9 design
    // centred in 640x480 the view is 640x360, so top is 60 and bottom 60 + 360 - 1 = 419; in
    // 840x360 left is 100 and right 739.
    const int left = static_cast<int>(std::lround(view.x));
    const int top = static_cast<int>(std::lround(view.y));
    const int right = static_cast<int>(std::lround(view.x + view.width)) - 1;
    const int bottom = static_cast<int>(std::lround(view.y + view.height)) - 1;
    const Rgb black{0, 0, 0};
    // One pixel in from each edge, so that rounding at the border cannot decide the result.
    for (auto [x, y] : {std::pair{left + 1, top + 1},
                        {right - 1, top + 1},
                        {left + 1, bottom - 1},
                        {right - 1, bottom - 1}}) {
        const Rgb p = PixelOf(run.runtime(), x, y);
        EXPECT_FALSE(Near(p, black, 10)) << "corner " << x << "," << y << " is " << p;
        EXPECT_GT(p.g, p.r) << "the felt green at " << x << "," << y;
    }
    // A bar is probed only where there is one: with left at 0 or 1, left - 2 would lie outside the
    // window. In the 16:9 window both checks are skipped; the 840x360 one probes x = 98.
    if (left > 1) {
        EXPECT_TRUE(Near(PixelOf(run.runtime(), left - 2, shape.height / 2), black, 2));
    }
    if (top > 1) {
        EXPECT_TRUE(Near(PixelOf(run.runtime(), shape.width / 2, top - 2), black, 2));
    }
}

// One window with no bars, one with bars above and below, and one with bars at the sides.
INSTANTIATE_TEST_SUITE_P(Windows, PictureCover,
                         ::testing::Values(Shape{"Wide16x9", 640, 360},
                                           Shape{"Square4x3", 640, 480},
                                           Shape{"Cinema21x9", 840, 360}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace NUX::TARVIO
