/*
 * Keeps a list of pending reminders in memory and mirrors it to a JSON file. The constructor loads
 * the file, SendAfter and CancelAll change the list, and Poll, called again and again, moves due
 * entries out of it and hands them to the show callback. Changes to the list end in Store, which
 * also sets or clears the last error. New entries go to the back, so trimming from the front keeps
 * the newest.
 */
#include "engine/ads/DesktopNotifications.h"

#include <limits>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"
#include "engine/runtime/Clock.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/PlatformFolders.h"

namespace engine {
namespace {

// Saturates instead of overflowing, for ticks that are not negative. The limit is found by
// division because the product itself could overflow: with ticks at 0 and 100 ns units,
// 922337203685 seconds are still added and one more gives kMax. A negative delay counts as 0,
// which is due at once.
std::int64_t AddSeconds(std::int64_t ticks, std::int64_t seconds) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    if (seconds < 0) {
        seconds = 0;
    }
    if (seconds > (kMax - ticks) / kTicksPerSecond) {
        return kMax;
    }
    return ticks + seconds * kTicksPerSecond;
}

}  // namespace

std::filesystem::path DesktopNotifications::DefaultFile() {
    return DataFolder() / "reminders.json";
}

DesktopNotifications::DesktopNotifications(std::filesystem::path file, NowTicks now, Show show)
    : file_(std::move(file)), now_(std::move(now)), show_(std::move(show)) {
    // Load calls the clock once a file decodes, so `now` must be callable; `show` may be empty, as
    // Poll tests it.
    Load();
}

void DesktopNotifications::Load() {
    std::error_code ec;
    // A missing file is the normal state with nothing pending, so it sets no error.
    if (!std::filesystem::exists(file_, ec)) {
        return;
    }
    std::string text;
    std::string why;
    if (!ReadWholeFile(file_, &text, kMaxReminderFileBytes, &why)) {
        lastError_ = "cannot read " + why;
        Log::Warning("notifications", lastError_);
        return;
    }
    std::vector<PendingReminder> read;
    if (!DecodeReminders(text, &read, &why)) {
        // Nothing in it is worth more than a fresh start; the next schedule
        // writes a good file over it.
        lastError_ = file_.string() + ": " + why;
        Log::Warning("notifications", "ignoring ", lastError_);
        return;
    }
    const std::int64_t now = now_();
    const std::size_t before = read.size();
    // Expired entries go before the size cut, so that they cannot take the place of one still to
    // come.
    std::erase_if(read, [now](const PendingReminder& r) { return r.dueTicks <= now; });
    if (read.size() > kMaxPendingReminders) {
        Log::Warning("notifications", file_.string(), " lists ", read.size(),
                     " reminders; keeping the newest");
        read.erase(read.begin(), read.end() - kMaxPendingReminders);
    }
    pending_ = std::move(read);
    // Writes back only when something was dropped; if nothing is left, Store removes the file.
    if (pending_.size() != before) {
        Store();
    }
}

void DesktopNotifications::Store() {
    std::string error;
    if (pending_.empty()) {
        // Removing a file that does not exist sets no error code, so cancelling twice is harmless.
        std::error_code ec;
        std::filesystem::remove(file_, ec);
        lastError_ = ec ? "cannot remove " + file_.string() + ": " + ec.message() : "";
    } else if (!WriteFileAtomically(file_, EncodeReminders(pending_), &error)) {
        lastError_ = error;
    } else {
        lastError_.clear();
    }
    if (!lastError_.empty()) {
        Log::Warning("notifications", lastError_);
    }
}

void DesktopNotifications::CancelAll() {
    pending_.clear();
    Store();
}

void DesktopNotifications::SendAfter(std::int64_t delaySeconds,
                                     const LocalNotification& notification) {
    pending_.push_back({notification, AddSeconds(now_(), delaySeconds)});
    if (pending_.size() > kMaxPendingReminders) {
        // With a limit of 1, a second call drops the first reminder and keeps the new one.
        pending_.erase(pending_.begin(), pending_.end() - kMaxPendingReminders);
    }
    Store();
}

int DesktopNotifications::Poll() {
    if (pending_.empty()) {
        return 0;
    }
    const std::int64_t now = now_();
    std::vector<PendingReminder> due;
    std::vector<PendingReminder> later;
    for (PendingReminder& r : pending_) {
        (r.dueTicks <= now ? due : later).push_back(std::move(r));
    }
    if (due.empty()) {
        // The loop moved the entries out of pending_, so they must be put back even when none is
        // due.
        pending_ = std::move(later);
        return 0;
    }
    // Forgotten before showing, so that a failing service cannot make the
    // same reminder pop up every second.
    pending_ = std::move(later);
    Store();
    int shown = 0;
    for (const PendingReminder& r : due) {
        // Due reminders beyond the limit are dropped, since they have already left pending_ and
        // the file.
        if (shown_ >= kMaxShownPerStart) {
            break;
        }
        ++shown_;
        ++shown;
        if (show_) {
            show_(r.notification);
        }
    }
    return shown;
}

}  // namespace engine
