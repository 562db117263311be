#include "game/ui/Notice.h"

#include <memory>
#include <utility>

#include "engine/runtime/Component.h"
#include "engine/services/OpenUrl.h"
#include "game/services/ZANSoundManager.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO::ui {
namespace {

// Holds the notice on its own object, so it lives and goes with its scene.
class NoticeHolder : public engine::Component {
  public:
    Notice notice;
};

// The message between the title strip and the button, placed for the small
// frame's 340 px height and scaled to the frame's; the button near the bottom edge.
constexpr float kMessageY = Px(30);
constexpr float kSmallHeight = Px(340);
constexpr float kMessageHeight = Px(28);
constexpr float kMessageMargin = Px(80);  // both sides together
constexpr float kOkRise = Px(74);         // from the bottom edge
constexpr engine::Vec2 kOkSize = Px(200, 64);

void Close(const engine::Handle<NoticeHolder>& holder) {
    NoticeHolder* h = holder.get();
    if (h == nullptr || !NoticeShown(h->notice)) {
        return;
    }
    PlayEffect(SoundClips::kClick);
    std::function<void()> then = std::move(h->notice.then);
    HideNotice(h->notice);
    if (then) {
        then();
    }
}

}  // namespace

Notice& BuildNotice(engine::App& app, engine::GameObject* parent, const std::string& name,
                    DialogSize size) {
    Dialog d = BuildDialog(app, parent, name, "Tarvio", size);
    NoticeHolder& holder = d.root->AddComponent<NoticeHolder>();
    Notice& n = holder.notice;
    n.dialog = d;
    const engine::Vec2 extent = DialogExtent(size);
    n.message = &Label(app, d.frame, "Message", "", {0, kMessageY * extent.y / kSmallHeight},
                       kMessageHeight, kWhite, engine::TextAlign::Center, Font::Regular);
    n.message->maxWidth = extent.x - kMessageMargin;
    n.ok = &CaptionButton(app, d.frame, name + "Ok", "button_green", "OK",
                          {0, -extent.y / 2 + kOkRise}, kOkSize);
    const engine::Handle<NoticeHolder> h(&holder);
    n.ok->AddListener([h] { Close(h); });
    d.close->AddListener([h] { Close(h); });
    return n;
}

void ShowNotice(Notice& notice, std::string text, std::function<void()> then) {
    if (notice.message != nullptr) {
        notice.message->text = std::move(text);
    }
    notice.then = std::move(then);
    SetShown(notice.dialog.root, true);
}

void HideNotice(Notice& notice) {
    notice.then = {};
    SetShown(notice.dialog.root, false);
}

bool OpenConfiguredAddress(std::string_view address, Notice* notice) {
    if (address.empty()) {
        if (notice != nullptr) {
            ShowNotice(*notice, kNotAvailable);
        }
        return false;
    }
    // Only an http(s) address reaches the browser.
    return engine::OpenUrl(std::string(address));
}

bool NoticeShown(const Notice& notice) {
    return notice.dialog.root != nullptr && notice.dialog.root->activeSelf();
}

}  // namespace NUX::TARVIO::ui
