/*
 * Shows queued messages one at a time on a single notice. Post only adds to the queue; Update
 * looks at the saves, then moves the front text into showing_, which holds the rest back until the
 * notice's closing callback clears it.
 */
#include "game/ui/NoticeBoard.h"

#include <utility>

#include "base/Instance.h"
#include "core/io/IOManager.h"
#include "engine/log/Log.h"
#include "engine/runtime/App.h"

namespace NUX::TARVIO::ui {

engine::Handle<ZANNoticeBoard> ZANNoticeBoard::instance;

ZANNoticeBoard& ZANNoticeBoard::Of(engine::App& app) {
    if (ZANNoticeBoard* board = instance.get()) {
        return *board;
    }
    return app.CreatePersistent<ZANNoticeBoard>("ZANNoticeBoard");
}

std::string SaveFailureNotice(bool diskFull) {
    return diskFull ? "Your progress could not be saved: the disk is full."
                    : "Your progress could not be saved: the game's data folder cannot be "
                      "written.";
}

void ZANNoticeBoard::Awake() {
    CORE::ClaimInstance(instance, this);
    notice_ = &BuildNotice(app(), &gameObject(), kDialogName, DialogSize::Medium);
    // Its own name: the board outlives the scenes, whose notices say "Message" too.
    notice_->message->gameObject().SetName("BoardNoticeMessage");
}

void ZANNoticeBoard::Post(std::string text) {
    // An empty text must not be queued: an empty showing_ means that nothing is on screen, so the
    // next notice would replace it at once.
    if (!text.empty()) {
        queue_.push_back(std::move(text));
    }
}

void ZANNoticeBoard::Update() {
    // Runs before the queue is looked at, so a failure found now can be shown in this same update.
    WatchSaves();
    if (!showing_.empty() || queue_.empty()) {
        return;
    }
    showing_ = std::move(queue_.front());
    queue_.pop_front();
    // The camera may have moved since the last notice, so the place is taken anew each time.
    const engine::Vec2 centre = app().camera().center;
    notice_->dialog.root->localPosition = {centre.x, centre.y, 0};
    // Opens on top of every dialog open now; closing it lets the next come.
    engine::Handle<ZANNoticeBoard> self(this);
    ShowNotice(*notice_, showing_, [self] {
        if (ZANNoticeBoard* board = self.get()) {
            board->showing_.clear();
        }
    });
}

void ZANNoticeBoard::WatchSaves() {
    CORE::IOManager& io = CORE::IOManager::Instance();
    if (!io.LastSaveFailed()) {
        failureTold_ = false;
        return;
    }
    // Failed, failed, good, failed gives two notices: the second failure finds failureTold_ set,
    // and the good save clears it.
    if (!failureTold_) {
        failureTold_ = true;
        engine::Log::Warning("preferences", "the game's data was not saved: ", io.LastSaveError(),
                             "; trying again at the next save");
        Post(SaveFailureNotice(io.LastSaveFoundDiskFull()));
    }
}

}  // namespace NUX::TARVIO::ui
