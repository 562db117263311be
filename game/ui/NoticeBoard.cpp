#include "game/ui/NoticeBoard.h"

#include <utility>

#include "core/Instance.h"
#include "core/io/IOManager.h"
#include "engine/log/Log.h"
#include "engine/runtime/App.h"
#include "game/ui/Click.h"
#include "game/ui/Widgets.h"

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
    engine::App& a = app();
    dialog_ = BuildDialog(a, &gameObject(), kDialogName, "Notice", DialogSize::Medium);
    message_ = &Label(a, dialog_.frame, "NoticeMessage", "", Px(0, 40), Px(28), kWhite,
                      engine::TextAlign::Center, Font::Regular);
    message_->maxWidth = Px(600);
    engine::Button& ok =
        CaptionButton(a, dialog_.frame, kOkName, "button_green", "OK", Px(0, -150), Px(240, 68));
    engine::Handle<ZANNoticeBoard> self(this);
    auto dismiss = [self] {
        if (ZANNoticeBoard* board = self.get()) {
            PlayClick();
            board->Dismiss();
        }
    };
    ok.AddListener(dismiss);
    dialog_.close->AddListener(dismiss);
}

void ZANNoticeBoard::Post(std::string text) {
    if (!text.empty()) {
        queue_.push_back(std::move(text));
    }
}

void ZANNoticeBoard::Update() {
    WatchSaves();
    if (!showing_.empty() || queue_.empty()) {
        return;
    }
    showing_ = std::move(queue_.front());
    queue_.pop_front();
    message_->text = showing_;
    const engine::Vec2 centre = app().camera().center;
    dialog_.root->localPosition = {centre.x, centre.y, 0};
    dialog_.root->SetActive(true);  // opens on top of every dialog open now
}

void ZANNoticeBoard::WatchSaves() {
    CORE::IOManager& io = CORE::IOManager::Instance();
    if (!io.LastSaveFailed()) {
        failureTold_ = false;
        return;
    }
    if (!failureTold_) {
        failureTold_ = true;
        engine::Log::Warning("preferences", "the game's data was not saved: ", io.LastSaveError(),
                             "; trying again at the next save");
        Post(SaveFailureNotice(io.LastSaveFoundDiskFull()));
    }
}

void ZANNoticeBoard::Dismiss() {
    showing_.clear();
    dialog_.root->SetActive(false);
}

}  // namespace NUX::TARVIO::ui
