#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ads/NotificationProvider.h"
#include "engine/ads/ReminderFile.h"

namespace engine {

// Local notifications for the desktop. Pending reminders are kept in a file
// so that they outlive the process; one that falls due while the game runs
// is shown through `show` (the desktop's notification service) by Poll.
// Reminders whose time passed while the game was closed are dropped when the
// file is loaded: the player is back already.
//
// The game schedules one reminder, replacing the last one, so at most
// kMaxPendingReminders are kept (the newest; a file listing more is cut down
// when it is read) and one start shows at most kMaxShownPerStart: whatever a
// file holds, it cannot start a program per entry.
class DesktopNotifications : public NotificationProvider {
  public:
    static constexpr std::size_t kMaxPendingReminders = 1;
    static constexpr int kMaxShownPerStart = 1;

    // Local time now, in ticks of 100 ns since 1 January of year 1.
    using NowTicks = std::function<std::int64_t()>;
    // Shows one notification now; false when it could not.
    using Show = std::function<bool(const LocalNotification&)>;

    // "reminders.json" in the data folder.
    static std::filesystem::path DefaultFile();

    DesktopNotifications(std::filesystem::path file, NowTicks now, Show show);
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void CancelAll() override;
    void SendAfter(std::int64_t delaySeconds, const LocalNotification& notification) override;

    // Forgets every reminder that is due and shows it while this start has
    // shown fewer than kMaxShownPerStart; returns how many it showed.
    int Poll();

    const std::vector<PendingReminder>& pending() const { return pending_; }
    // Why the last file write or read failed ("" when it did not).
    const std::string& lastError() const { return lastError_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    void Load();
    void Store();

    std::filesystem::path file_;
    NowTicks now_;
    Show show_;
    std::vector<PendingReminder> pending_;
    int shown_ = 0;
    std::string lastError_;
};

}  // namespace engine
