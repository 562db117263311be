#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "game/ui/Notice.h"

namespace NUX::TARVIO::ui {

// What the player must be told even in the middle of play: data that was
// damaged and put aside, a save that failed. Each notice shows once, on a
// Notice of its own (Notice.h) above every other dialog and through scene
// loads; notices posted while one shows wait their turn. The board also watches the saves: the
// first one that fails after a good one is told ("Your progress could not be saved: the disk is
// full."), the game trying again at its next save, and told again only should that fail after
// another good one.
class ZANNoticeBoard : public engine::Component {
  public:
    static engine::Handle<ZANNoticeBoard> instance;

    // The live board, made on an object of its own that survives scene
    // loads when there is none.
    static ZANNoticeBoard& Of(engine::App& app);

    // Queues a notice.
    void Post(std::string text);
    // The notice on screen, "" when none.
    const std::string& Showing() const { return showing_; }

    static constexpr const char* kDialogName = "BoardNotice";
    static constexpr const char* kOkName = "BoardNoticeOk";

  protected:
    void Awake() override;
    void Update() override;

  private:
    void WatchSaves();

    Notice* notice_ = nullptr;
    std::deque<std::string> queue_;
    std::string showing_;
    bool failureTold_ = false;
};

// What a failed save says: the disk full, or the folder refusing the file.
std::string SaveFailureNotice(bool diskFull);

}  // namespace NUX::TARVIO::ui
