/*
 * Checks that a start of the scene holding ZANNotification leaves exactly one reminder pending,
 * due 23.5 hours later. The fixture installs DesktopNotifications as the provider, with the app's
 * clock as its time and a callback that records each message shown. Tests start the scene, move
 * the clock by ticks and then run frames; a reminder fires only where polling has been started.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Hooks.h"
#include "engine/ads/DesktopNotifications.h"
#include "engine/ads/NotificationPoller.h"
#include "game/services/ZANNotification.h"
#include "tests/engine/services/TempFolder.h"
#include "tests/game/services/AppFixture.h"

namespace NUX::TARVIO {
namespace {

constexpr std::int64_t kHourTicks = 3600LL * engine::kTicksPerSecond;

class ZANNotificationTest : public testing::AppFixture {
  protected:
    // Only registers the scene, so that a test can change the random source or the provider before
    // the first start.
    void SetUp() override {
        h_.app().RegisterScene("Assets/Scenes/Menu.scene", [](engine::App& app) {
            app.CreateObject("Notification").AddComponent<ZANNotification>();
        });
        h_.app().AddLoadableScenePath("Assets/Scenes/Menu.scene");
    }
    // Loads the scene and lets its objects start.
    void StartScene() {
        h_.app().LoadScene("Menu");
        h_.Advance(2);
    }

    // The folder and shown_ come before notes_, which uses both, and so outlive it.
    engine::testing::TempFolder folder_;
    std::vector<std::string> shown_;
    engine::DesktopNotifications notes_{folder_.path() / "reminders.json",
                                        [this] { return h_.app().LocalNowTicks(); },
                                        [this](const engine::LocalNotification& n) {
                                            shown_.push_back(n.message);
                                            return true;
                                        }};
    // Optional, so that a test can take the provider away with reset().
    std::optional<NUX::CORE::Installed<engine::NotificationProvider>> notesInstalled_{std::in_place,
                                                                                      notes_};
};

TEST_F(ZANNotificationTest, TwoStartsAnHourApartLeaveOneReminderDueAfterTheSecond) {
    StartScene();
    h_.clock().AddTicks(kHourTicks);
    StartScene();
    const std::int64_t secondStart = h_.app().LocalNowTicks();
    // The second start replaces the first reminder instead of adding to it.
    ASSERT_EQ(notes_.pending().size(), 1u);
    const std::int64_t due = notes_.pending()[0].dueTicks;
    // The start ran a frame or two before the clock was read.
    EXPECT_LE(secondStart - due + 47 * kHourTicks / 2, engine::kTicksPerSecond / 10);
    EXPECT_GE(secondStart - due + 47 * kHourTicks / 2, 0);
}

TEST_F(ZANNotificationTest, ReminderTextsAsTheGameWritesThem) {
    const char* texts[] = {"Welcome to Tarvio Game", "Hello Tarvio", "Tarvio - play and win"};
    for (int pick = 0; pick < 3; ++pick) {
        std::vector<std::pair<int, int>> asked;
        // Returns the chosen pick and notes the bounds, so each text can be reached without
        // chance.
        CORE::Hooks::RandomRange scripted = [&asked, pick](int lo, int hi) {
            asked.emplace_back(lo, hi);
            return pick;
        };
        CORE::Installed<CORE::Hooks::RandomRange> installed(scripted);
        StartScene();
        ASSERT_EQ(notes_.pending().size(), 1u);
        const engine::LocalNotification& n = notes_.pending()[0].notification;
        EXPECT_EQ(n.title, "Tarvio - Chinese Poker");
        EXPECT_EQ(n.message, texts[pick]);
        EXPECT_EQ(n.smallIcon, engine::SmallIcon::Bell);
        EXPECT_FLOAT_EQ(n.smallIconColor.r + n.smallIconColor.g + n.smallIconColor.b, 3);
        // One draw per start; the picks 0, 1 and 2 select the three texts.
        EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 3}}));
    }
}

TEST_F(ZANNotificationTest, ReminderFiresOnlyAfterTheFullDelayWithoutAStart) {
    engine::StartNotificationPolling(h_.app(), notes_);
    StartScene();
    // Leaves about 2 s: after 1.2 s the reminder is still some 0.8 s away, after 2.4 s it is about
    // 0.4 s overdue.
    h_.clock().AddTicks(47 * kHourTicks / 2 - engine::kTicksPerSecond * 2);
    h_.AdvanceSeconds(1.2);
    EXPECT_TRUE(shown_.empty());
    h_.AdvanceSeconds(1.2);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_TRUE(notes_.pending().empty());
    // Once the last reminder has fired, no file remains either.
    EXPECT_FALSE(std::filesystem::exists(notes_.file()));
}

TEST_F(ZANNotificationTest, WithoutAProviderNothingIsScheduled) {
    // notes_ itself stays alive, so its empty list can still be read.
    notesInstalled_.reset();
    StartScene();
    EXPECT_TRUE(notes_.pending().empty());
}

}  // namespace
}  // namespace NUX::TARVIO
