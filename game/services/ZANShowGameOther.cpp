/*
 * Rotates promoted entries through one button, each with its picture and link. The routine
 * ShowGameOther sets tagGame and calls OnCallBack, which the web service's ready event also calls;
 * that shows a held texture or starts a download. ShowSprite records whose picture is on, and
 * ShowButton shows the button only while that is the current entry and the network is reachable.
 * The textures belong to held_ until they are replaced or the object is destroyed.
 */
#include "game/services/ZANShowGameOther.h"

#include "core/web/WebConfig.h"
#include "engine/runtime/Animator.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/Call.h"
#include "engine/runtime/Image.h"
#include "engine/services/Network.h"
#include "game/services/SoundClips.h"
#include "game/services/ZANSoundManager.h"
#include "game/services/web/ReplyLink.h"
#include "game/services/web/ZANWebService.h"

namespace NUX::TARVIO {
namespace {

NUX::CORE::PromoteDictionary& PromoteDic() {
    return NUX::CORE::WebConfig::Instance().PromoteDic;
}

// The entry of tag when its picture has arrived.
const NUX::CORE::JSONPromoteItem* WithPicture(const std::string& tag) {
    const NUX::CORE::JSONPromoteItem* item = PromoteDic().Find(tag);
    return item != nullptr && item->ImageData ? item : nullptr;
}

// A picture download shared between the client's callback and the routine
// that waits for it, so either may outlive the other.
struct Download {
    // Kept apart from picture because a failed download also ends the wait, with done true and
    // picture null.
    bool done = false;
    NUX::CORE::PicturePtr picture;
};

}  // namespace

// Both functions are members that can be replaced. An empty isReachable counts as offline, and
// with an empty openLink a press only clicks.
ZANShowGameOther::ZANShowGameOther()
    : isReachable(engine::IsNetworkReachable), openLink(OpenReplyLink) {}

std::vector<std::string> ZANShowGameOther::AddElementIntoList(
    const NUX::CORE::PromoteDictionary& items) {
    return items.Keys();
}

void ZANShowGameOther::Start() {
    renderer_ = app().renderer();
    started_ = true;
    StartRoutine(ShowGameOther());
    Subscribe();
}

// Does nothing before Start, which subscribes itself; later it restores what OnDisable dropped.
void ZANShowGameOther::OnEnable() {
    if (started_) {
        Subscribe();
    }
}

void ZANShowGameOther::OnDisable() {
    subscription_.reset();
}

void ZANShowGameOther::Subscribe() {
    // Dropped first, so a repeated call never leaves two subscriptions, and none is kept when the
    // service is gone.
    subscription_.reset();
    if (ZANWebService* web = ZANWebService::Instance()) {
        subscription_ =
            web->onResourcePromoteReady.Scoped([this](const std::string& tag) { OnCallBack(tag); });
    }
}

engine::Routine ZANShowGameOther::ShowGameOther() {
    if (PromoteDic().Empty()) {
        co_return;
    }
    tags = AddElementIntoList(PromoteDic());
    std::size_t i = 0;
    while (i < tags.size()) {
        tagGame = tags[i];
        // With a single entry the tag comes round again unchanged, and its picture stays on
        // instead of blinking off.
        if (spriteTag_ != tagGame) {
            ShowSprite(std::nullopt, {});  // hidden until this entry's picture is on
        }
        // Called directly because the picture may have arrived before this turn, with its ready
        // event already past.
        OnCallBack(tags[i]);
        co_await engine::WaitSeconds{kShowSeconds};
        // The keys are a copy, re-read only at the end of a round: entries added meanwhile join
        // the next round, and an empty list ends the loop.
        if (i + 1 == tags.size()) {
            tags = AddElementIntoList(PromoteDic());
            i = 0;
        } else {
            ++i;
        }
    }
}

void ZANShowGameOther::OnCallBack(const std::string& tag) {
    // Picture and link always come from the entry shown.
    const NUX::CORE::JSONPromoteItem* item = WithPicture(tag);
    // A ready event for an entry that is not on show is ignored; the rotation asks again when its
    // turn comes.
    if (item == nullptr || tagGame != tag) {
        return;
    }
    const auto held = held_.find(tag);
    // A held texture counts only for the address it came from, so a changed LinkImage leads to a
    // new download. fetching_ keeps a second one from starting while the first is under way.
    if (held != held_.end() && held->second.url == item->LinkImage) {
        ShowSprite(tag, held->second.sprite);
    } else if (!fetching_.count(tag)) {
        StartRoutine(DownLoadTexture2D(tag, item->LinkImage));
    }
}

// The strings are taken by value because the routine outlives the call: references could dangle
// once it has suspended.
engine::Routine ZANShowGameOther::DownLoadTexture2D(std::string tag, std::string url) {
    ZANWebService* web = ZANWebService::Instance();
    if (web == nullptr) {
        co_return;
    }
    fetching_.insert(tag);
    auto download = std::make_shared<Download>();
    web->DownloadImage(
        [download](const NUX::CORE::PicturePtr& picture, bool success, const std::string&) {
            download->done = true;
            download->picture = success ? picture : nullptr;
        },
        url, "");
    // Named: GCC 12 destroys a temporary awaitable of this kind twice.
    const engine::WaitUntil arrived{[download] { return download->done; }};
    co_await arrived;
    // Erased on success and failure alike, so a failed picture can be tried again on the entry's
    // next turn.
    fetching_.erase(tag);
    if (!download->picture || renderer_ == nullptr) {
        co_return;  // nothing to show: the button stays hidden for this entry
    }
    // Decoded already, off the frame: only its pixels go to the renderer.
    const NUX::CORE::Picture& picture = *download->picture;
    Sprite sprite;
    sprite.texture = renderer_->CreateTextureFromPixels(
        static_cast<int>(picture.width), static_cast<int>(picture.height), picture.rgba);
    if (sprite.texture == 0) {
        co_return;
    }
    sprite.pixels = {static_cast<float>(download->picture->width),
                     static_cast<float>(download->picture->height)};
    // A new tag gets an empty entry here, whose texture 0 means there is nothing to destroy.
    Held& held = held_[tag];
    if (held.sprite.texture != 0) {
        renderer_->DestroyTexture(held.sprite.texture);  // the entry's picture moved
    }
    held = {url, sprite};
    // The rotation may have moved on during the download; the texture then just waits in held_.
    // Nothing suspends between destroying the old texture and this call, so no frame can draw the
    // destroyed one.
    if (tagGame == tag) {
        ShowSprite(tag, sprite);
    }
}

void ZANShowGameOther::ShowSprite(const std::optional<std::string>& tag, Sprite sprite) {
    spriteTag_ = tag;
    sprite_ = sprite;
    if (engine::GameObject* button = btnShowGameOther.get()) {
        if (auto* image = button->GetComponent<engine::Image>()) {
            image->SetTexture(sprite_.texture);
        }
    }
    // At once, not on the next frame: never a frame of one entry's picture
    // beside another's link.
    ShowButton();
}

void ZANShowGameOther::Update() {
    engine::GameObject* button = btnShowGameOther.get();
    if (button == nullptr) {
        return;
    }
    const double now = app().unscaledTime();
    // A negative time means never asked. The small tolerance accepts a wake that comes a rounding
    // error early, which would otherwise miss the check and need another wake.
    if (reachableAsked_ < 0 || now - reachableAsked_ >= kReachabilitySeconds - 1e-6) {
        reachable_ = isReachable && isReachable();
        reachableAsked_ = now;
    }
    app().WakeWithin(kReachabilitySeconds - (now - reachableAsked_));
    ShowButton();
}

void ZANShowGameOther::ShowButton() {
    engine::GameObject* button = btnShowGameOther.get();
    if (button == nullptr) {
        return;
    }
    // The has_value test matters: two empty optionals compare equal, which would show a button
    // without an entry.
    const bool visible = reachable_ && tagGame.has_value() && spriteTag_ == tagGame;
    button->SetActive(visible);
    if (auto* animator = button->GetComponent<engine::Animator>()) {
        animator->SetEnabled(visible);
    }
    if (auto* image = button->GetComponent<engine::Image>()) {
        image->SetEnabled(visible);
    }
    if (auto* click = button->GetComponent<engine::Button>()) {
        click->SetEnabled(visible);
    }
}

void ZANShowGameOther::PressButtonClick() {
    PlayEffect(SoundClips::kClick);
    if (!tagGame) {
        return;
    }
    // Looked up again at the press, so the link is the entry's current one, and an entry that has
    // since gone opens nothing.
    if (const NUX::CORE::JSONPromoteItem* item = WithPicture(*tagGame)) {
        if (openLink) {
            openLink(item->LinkAndroid);
        }
    }
}

void ZANShowGameOther::OnDestroy() {
    subscription_.reset();
    // The image lets go of its texture before the loop destroys it.
    ShowSprite(std::nullopt, {});
    for (auto& [tag, held] : held_) {
        if (held.sprite.texture != 0 && renderer_ != nullptr) {
            renderer_->DestroyTexture(held.sprite.texture);
        }
    }
    held_.clear();
}

ZANShowGameOther& AddShowGameOther(engine::GameObject& parent, engine::Vec2 size) {
    engine::App& app = parent.app();
    // The component sits on the parent, not on the button, so hiding the button does not stop the
    // Update that must show it again.
    engine::GameObject& panelObject = app.CreateObject("ShowGameOther", &parent);
    auto& panel = panelObject.AddComponent<ZANShowGameOther>();

    engine::GameObject& button = app.CreateObject("btnShowGameOther", &panelObject);
    button.AddComponent<engine::Image>().size = size;
    button.AddComponent<engine::Animator>();
    engine::Handle<ZANShowGameOther> handle(&panel);
    button.AddComponent<engine::Button>().AddListener(
        engine::Call(handle, &ZANShowGameOther::PressButtonClick));
    button.SetActive(false);
    panel.btnShowGameOther = &button;
    return panel;
}

}  // namespace NUX::TARVIO
