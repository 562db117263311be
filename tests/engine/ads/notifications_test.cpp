/*
 * Checks reminders from scheduling to display. SendAfter turns a delay in seconds into a due time
 * in ticks and writes the reminder to a file; Poll compares the due time with the clock, passes a
 * due reminder to the show function and removes the file. A new DesktopNotifications on the same
 * path stands for the next start of the game and reads back what the last one left. Most of the
 * fixture's tests move the clock by hand; the final test runs on the harness's clock instead.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/ads/DesktopNotifications.h"
#include "engine/ads/NotificationPoller.h"
#include "engine/ads/ReminderFile.h"
#include "engine/runtime/Harness.h"
#include "engine/services/AtomicFile.h"
#include "tests/engine/services/TempFolder.h"

namespace engine {
namespace {

constexpr std::int64_t kStart = 638'000'000'000'000'000;
// In seconds, the unit SendAfter takes. The clock counts ticks, so moving now_ by hours also needs
// kTicksPerSecond.
constexpr std::int64_t kHour = 3600;

// Tests that care about the message alone share this fixed title, icon and white colour.
LocalNotification Reminder(std::string message) {
    return {"Title", std::move(message), SmallIcon::Bell, {1, 1, 1, 1}};
}

// A notification folder with a hand-moved clock and a fake desktop service.
class NotificationsTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return folder_.path() / "reminders.json"; }

    // Each call acts as a fresh start of the game on the same file. The clock function reads now_
    // through the fixture, so moving it later also affects objects already made. Returning true
    // tells the poller that the desktop accepted the notification.
    DesktopNotifications Make() {
        return DesktopNotifications(
            File(), [this] { return now_; },
            [this](const LocalNotification& n) {
                shown_.push_back(n.message);
                return true;
            });
    }

    // Reads the file through the real decoder instead of asking the object, so a reminder held in
    // memory but never written is noticed. A missing or malformed file fails the test.
    std::vector<PendingReminder> OnDisk() const {
        std::string text;
        EXPECT_TRUE(ReadWholeFile(File(), &text));
        std::vector<PendingReminder> read;
        std::string error;
        EXPECT_TRUE(DecodeReminders(text, &read, &error)) << error;
        return read;
    }

    testing::TempFolder folder_;
    std::int64_t now_ = kStart;
    std::vector<std::string> shown_;
};

TEST_F(NotificationsTest, ScheduledReminderIsWrittenWithItsDueTime) {
    auto notes = Make();
    notes.SendAfter(2 * kHour, {"Tarvio", "Hello \"you\"", SmallIcon::Star, {1, 0.5f, 0, 1}});
    const auto disk = OnDisk();
    ASSERT_EQ(disk.size(), 1u);
    EXPECT_EQ(disk[0].notification.title, "Tarvio");
    EXPECT_EQ(disk[0].notification.message, "Hello \"you\"");
    EXPECT_EQ(disk[0].notification.smallIcon, SmallIcon::Star);
    EXPECT_FLOAT_EQ(disk[0].notification.smallIconColor.g, 0.5f);
    // Two hours are 7200 seconds, added to the start time as ticks.
    EXPECT_EQ(disk[0].dueTicks, kStart + 2 * kHour * kTicksPerSecond);
}

TEST_F(NotificationsTest, CancelAllRemovesTheFile) {
    auto notes = Make();
    notes.SendAfter(kHour, Reminder("a"));
    notes.SendAfter(kHour, Reminder("b"));
    ASSERT_TRUE(std::filesystem::exists(File()));
    notes.CancelAll();
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_TRUE(notes.pending().empty());
    // Moves past the due time, to show that cancelling also cleared the copy in memory.
    now_ += 2 * kHour * kTicksPerSecond;
    EXPECT_EQ(notes.Poll(), 0);
    EXPECT_TRUE(shown_.empty());
}

TEST_F(NotificationsTest, DueReminderIsShownOnceAndForgotten) {
    auto notes = Make();
    notes.SendAfter(kHour, Reminder("soon"));
    // One tick short of the due time nothing is shown; at exactly the due time it is, so the bound
    // is inclusive.
    now_ += kHour * kTicksPerSecond - 1;
    EXPECT_EQ(notes.Poll(), 0);
    now_ += 1;
    EXPECT_EQ(notes.Poll(), 1);
    EXPECT_EQ(notes.Poll(), 0);
    EXPECT_EQ(shown_, std::vector<std::string>{"soon"});
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// The game schedules one reminder, replacing the last: a second one
// replaces the first as well, and one start shows one notification at most.
TEST_F(NotificationsTest, OnlyTheNewestReminderIsKeptAndOneIsShownPerStart) {
    auto notes = Make();
    notes.SendAfter(kHour, Reminder("first"));
    notes.SendAfter(3 * kHour, Reminder("second"));
    ASSERT_EQ(notes.pending().size(), 1u);
    EXPECT_EQ(notes.pending()[0].notification.message, "second");
    ASSERT_EQ(OnDisk().size(), 1u);
    now_ += 3 * kHour * kTicksPerSecond;
    EXPECT_EQ(notes.Poll(), 1);
    // A reminder may still be scheduled after one has been shown, but when it falls due in the
    // same start it is dropped: Poll returns 0, nothing stays pending and the file goes too.
    notes.SendAfter(kHour, Reminder("third"));
    now_ += kHour * kTicksPerSecond;
    EXPECT_EQ(notes.Poll(), 0) << "one notification per start";
    EXPECT_EQ(shown_, std::vector<std::string>{"second"});
    EXPECT_TRUE(notes.pending().empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

// A file under its cap can list thousands of reminders about to fall due:
// the newest is kept, the file is written back with it alone, and the start
// shows one notification, not one per entry.
TEST_F(NotificationsTest, AFileOfThousandsOfRemindersKeepsTheNewest) {
    std::vector<PendingReminder> many;
    for (int i = 0; i < 5000; ++i) {
        // All share one due time, so the due time cannot decide which is newest; the last entry in
        // the file, r4999, wins.
        many.push_back({Reminder("r" + std::to_string(i)), kStart + kTicksPerSecond});
    }
    const std::string text = EncodeReminders(many);
    // Must stay within the cap, or the file would be refused for its size and the entries never
    // counted.
    ASSERT_LE(text.size(), kMaxReminderFileBytes);
    ASSERT_TRUE(WriteFileAtomically(File(), text, nullptr));
    auto notes = Make();
    ASSERT_EQ(notes.pending().size(), 1u);
    EXPECT_EQ(notes.pending()[0].notification.message, "r4999");
    // Checked before any Poll, so the shortened list is written back while the file is being
    // loaded.
    EXPECT_EQ(OnDisk().size(), 1u);
    now_ += kTicksPerSecond;
    EXPECT_EQ(notes.Poll(), 1);
    EXPECT_EQ(shown_, std::vector<std::string>{"r4999"});
}

TEST_F(NotificationsTest, PendingReminderOutlivesTheProcess) {
    // The temporary dies at the end of this statement, so the file alone carries the reminder to
    // the next object.
    Make().SendAfter(kHour, Reminder("kept"));
    auto next = Make();
    ASSERT_EQ(next.pending().size(), 1u);
    now_ += kHour * kTicksPerSecond;
    EXPECT_EQ(next.Poll(), 1);
    EXPECT_EQ(shown_, std::vector<std::string>{"kept"});
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(NotificationsTest, ReminderMissedWhileClosedIsDroppedNotShown) {
    Make().SendAfter(kHour, Reminder("missed"));
    // Due after one hour but first read after five, so it is already four hours late at loading
    // and is discarded there, before any Poll.
    now_ += 5 * kHour * kTicksPerSecond;
    auto next = Make();
    EXPECT_TRUE(next.pending().empty());
    EXPECT_EQ(next.Poll(), 0);
    EXPECT_TRUE(shown_.empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(NotificationsTest, DamagedFileIsIgnoredAndReplacedByTheNextSchedule) {
    // Well-formed JSON with a number where the title's text belongs, so it is the check of the
    // fields that refuses it.
    ASSERT_TRUE(
        WriteFileAtomically(File(), "{\"version\":1,\"reminders\":[{\"title\":3}]}", nullptr));
    auto notes = Make();
    EXPECT_TRUE(notes.pending().empty());
    EXPECT_FALSE(notes.lastError().empty());
    notes.SendAfter(kHour, Reminder("fresh"));
    ASSERT_EQ(OnDisk().size(), 1u);
}

// A FIFO once blocked start-up for good; a link to /dev/zero read gigabytes.
TEST_F(NotificationsTest, AFileOfAnotherKindOrSizeIsRefusedWithoutBlocking) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;
    } cases[] = {
        {"fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"link to /dev/zero",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "not a regular file"},
        {"too large",
         [](const std::filesystem::path& p) {
             // One byte over the cap, the smallest size that must be refused.
             std::ofstream(p) << std::string(kMaxReminderFileBytes + 1, ' ');
         },
         "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left behind. On a symbolic link this removes the link, not
        // its target.
        std::filesystem::remove(File());
        c.make(File());
        ::testing::internal::CaptureStderr();
        auto notes = Make();
        ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(notes.pending().empty());
        EXPECT_NE(notes.lastError().find(c.reason), std::string::npos) << notes.lastError();
        // The refused entry must not block later use: the next schedule puts a readable regular
        // file in its place.
        notes.SendAfter(kHour, Reminder("fresh"));
        EXPECT_EQ(OnDisk().size(), 1u);
    }
}

TEST_F(NotificationsTest, WriteFailureIsReportedAndKeepsTheReminderInMemory) {
    // The parent folder does not exist and is not created, so writing has to fail.
    DesktopNotifications notes(
        folder_.path() / "missing" / "reminders.json", [this] { return now_; },
        [](const LocalNotification&) { return true; });
    notes.SendAfter(kHour, Reminder("x"));
    EXPECT_FALSE(notes.lastError().empty());
    EXPECT_EQ(notes.pending().size(), 1u);
}

TEST_F(NotificationsTest, HugeDelayStopsAtTheLatestTime) {
    auto notes = Make();
    // This many seconds cannot be turned into ticks without overflow, so the due time stops at
    // INT64_MAX instead of wrapping into the past. Below, a delay of -5 counts as 0 and gives the
    // current time.
    notes.SendAfter(INT64_MAX, Reminder("never"));
    ASSERT_EQ(notes.pending().size(), 1u);
    EXPECT_EQ(notes.pending()[0].dueTicks, INT64_MAX);
    notes.SendAfter(-5, Reminder("now"));
    ASSERT_EQ(notes.pending().size(), 1u);
    EXPECT_EQ(notes.pending()[0].dueTicks, kStart);
}

// Texts the decoder must refuse rather than half-read.
TEST(ReminderFileFormat, RefusesMalformedFiles) {
    const char* bad[] = {
        "",
        "[]",
        "{\"reminders\":[]}",
        "{\"version\":2,\"reminders\":[]}",
        "{\"version\":1}",
        "{\"version\":1,\"reminders\":{}}",
        "{\"version\":1,\"reminders\":[1]}",
        "{\"version\":1,\"reminders\":[{\"title\":\"t\",\"message\":\"m\"}]}",
        "{\"version\":1,\"reminders\":[{\"title\":\"t\",\"message\":\"m\",\"due\":\"5\"}]}",
        "{\"version\":1,\"reminders\":[{\"title\":\"t\",\"message\":\"m\",\"due\":1.5}]}",
        "{\"version\":1,\"reminders\":[",
    };
    for (const char* text : bad) {
        // Starts with one entry, so the empty list expected below proves that the decoder clears
        // old content when it fails.
        std::vector<PendingReminder> read{{}};
        std::string error;
        EXPECT_FALSE(DecodeReminders(text, &read, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_TRUE(read.empty()) << text;
    }
}

TEST(ReminderFileFormat, RoundTripsAndFillsMissingLooks) {
    // Quotes, a line break, a non-ASCII letter and empty texts must all survive. The due time of
    // 42 is long past, yet it is kept: judging lateness is not the decoder's task.
    std::vector<PendingReminder> list = {
        {{"Ti\"tle", "line\nbreak ü", SmallIcon::Chips, {0, 0.25f, 1, 1}}, 42},
        {{"", "", SmallIcon::Bell, {1, 1, 1, 1}}, kStart}};
    std::vector<PendingReminder> read;
    std::string error;
    ASSERT_TRUE(DecodeReminders(EncodeReminders(list), &read, &error)) << error;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].notification.title, "Ti\"tle");
    EXPECT_EQ(read[0].notification.message, "line\nbreak ü");
    EXPECT_EQ(read[0].notification.smallIcon, SmallIcon::Chips);
    EXPECT_FLOAT_EQ(read[0].notification.smallIconColor.g, 0.25f);
    EXPECT_EQ(read[0].dueTicks, 42);
    EXPECT_EQ(read[1].dueTicks, kStart);

    // Looks are optional where title, message and due are not: an unknown icon name becomes the
    // bell and a missing colour falls back to full red, as in white, instead of failing the file.
    ASSERT_TRUE(DecodeReminders(
        "{\"version\":1,\"reminders\":[{\"title\":\"t\",\"message\":\"m\",\"due\":7,"
        "\"smallIcon\":\"rocket\"}]}",
        &read, &error));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].notification.smallIcon, SmallIcon::Bell);
    EXPECT_FLOAT_EQ(read[0].notification.smallIconColor.r, 1);
}

TEST(NotificationPolling, ShowsAReminderThatFallsDueWhileTheGameRuns) {
    testing::TempFolder folder;
    Harness h;
    std::vector<std::string> shown;
    DesktopNotifications notes(
        folder.path() / "reminders.json", [&h] { return h.app().LocalNowTicks(); },
        [&shown](const LocalNotification& n) {
            shown.push_back(n.message);
            return true;
        });
    StartNotificationPolling(h.app(), notes);
    notes.SendAfter(3, Reminder("ding"));
    // Polled on real time: a paused game still sees its reminders.
    h.app().SetTimeScale(0);
    h.AdvanceSeconds(2.5);
    EXPECT_TRUE(shown.empty());
    // The clock now stands at 4.1 seconds, 1.1 past the due time, which leaves room for the gap
    // between two polls.
    h.AdvanceSeconds(1.6);
    EXPECT_EQ(shown, std::vector<std::string>{"ding"});
    h.AdvanceSeconds(3);
    EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace engine
