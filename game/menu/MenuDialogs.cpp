// The menu's own dialogs (daily reward, alert, rating prompt, reward-video
// popup, top-up notice) and the wiring of the shared settings dialog and
// statistics board to the menu's operations.

#include <array>

#include "game/menu/MenuBuild.h"
#include "game/ui/Dialog.h"
#include "game/ui/SettingsWiring.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO::menu {
namespace {

using engine::TextAlign;
using ui::Box;
using ui::Px;

// A line of text in a dialog's frame: its height above the middle (pixels)
// and its letter height.
struct Line {
    float y;
    float height;
};

// A caption button of a dialog, the menu's member that keeps it (none for
// some) and the operation it calls.
struct DialogButton {
    const char* name;
    const char* sprite;
    const char* caption;
    Box box;
    engine::Button* ZANMainMenu::*slot;
    Op op;
};

// A small dialog's message: wrapped inside the frame.
constexpr float kMessageWidth = Px(480);

// The daily gift: the light ray behind the gift, its caption below, and in
// its place once it is taken the time to the next one.
constexpr Box kLightRay{Px(0, 30), Px(360, 360)};
constexpr Box kGift{Px(0, 30), Px(220, 183)};
constexpr Line kGiftCaption{-140, Px(28)};
constexpr Line kNextGiftTime{-160, Px(40)};
constexpr Line kNextGiftCaption{42, Px(22)};  // above the time

// The saved match: the fee, then go on or start again.
constexpr Line kAlertMessage{40, Px(28)};
constexpr std::array<DialogButton, 2> kAlertButtons = {{
    {"_ContinueButton",
     "button_green",
     "CONTINUE",
     {Px(-122, -88), Px(226, 68)},
     &ZANMainMenu::_ContinueButton,
     &ZANMainMenu::_ContinueButtonEvent},
    {"_NewGameButton",
     "button_orange",
     "NEW GAME",
     {Px(122, -88), Px(226, 68)},
     &ZANMainMenu::_NewGameButton,
     &ZANMainMenu::_NewGameButtonEvent},
}};

// The rating prompt: five stars, the question, and the three answers.
constexpr Line kStars{80, Px(44)};
constexpr Line kRateMessage{26, Px(24)};
constexpr std::array<DialogButton, 3> kRateButtons = {{
    {"_RateNow",
     "button_green",
     "RATE NOW",
     {Px(0, -46), Px(300, 66)},
     &ZANMainMenu::_RateNow,
     &ZANMainMenu::_RateNowButton},
    {"_RemindMeLater",
     "button_blue",
     "LATER",
     {Px(-122, -122), Px(226, 60)},
     &ZANMainMenu::_RemindMeLater,
     &ZANMainMenu::_RemindMeLaterButton},
    {"_NoThanks",
     "button_gray",
     "NO THANKS",
     {Px(122, -122), Px(226, 60)},
     &ZANMainMenu::_NoThanks,
     &ZANMainMenu::_NoThanksButton},
}};

// The reward video's chips and the top-up: a chip, the message, OK.
constexpr Box kPopupChip{Px(0, 66), Px(72, 72)};
constexpr Line kPopupMessage{-14, Px(30)};
constexpr std::array<DialogButton, 1> kPopupButtons = {{
    {"PopupOkButton",
     "button_green",
     "OK",
     {Px(0, -100), Px(200, 64)},
     nullptr,
     &ZANMainMenu::_ExitPopupAdsImage},
}};
constexpr Box kTopUpChip{Px(0, 70), Px(72, 72)};
constexpr Line kTopUpMessage{-8, Px(26)};
constexpr std::array<DialogButton, 1> kTopUpButtons = {{
    {"StartUpAgainOkButton",
     "button_green",
     "OK",
     {Px(0, -104), Px(200, 64)},
     nullptr,
     &ZANMainMenu::_ExitStartUpAgainImage},
}};

engine::Text& Message(engine::App& app, engine::GameObject* frame, std::string text,
                      const Line& line) {
    engine::Text& t = ui::Label(app, frame, "Message", std::move(text), Px(0, line.y), line.height,
                                ui::kWhite, TextAlign::Center, ui::Font::Regular);
    t.maxWidth = kMessageWidth;
    return t;
}

template <std::size_t N>
void AddButtons(engine::App& app, engine::GameObject* frame, ZANMainMenu& m,
                const std::array<DialogButton, N>& buttons) {
    engine::Handle<ZANMainMenu> h(&m);
    for (const DialogButton& b : buttons) {
        engine::Button& button =
            ui::CaptionButton(app, frame, b.name, b.sprite, b.caption, b.box.at, b.box.size);
        if (b.slot != nullptr) {
            m.*b.slot = &button;
        }
        button.AddListener(Call(h, b.op));
    }
}

}  // namespace

void BuildDailyReward(engine::App& app, engine::GameObject* parent, ZANMainMenu& m) {
    engine::Handle<ZANMainMenu> h(&m);
    ui::Dialog d =
        ui::BuildDialog(app, parent, "DailyRewardPanel", "Daily gift", ui::DialogSize::Medium);
    m.DailyRewardPanel = d.root;
    m._ClosePanelRewardButton = d.close;
    d.close->AddListener(Call(h, &ZANMainMenu::_CloseRewardPanelButton));

    // Behind the gift, so the gift stays clickable.
    engine::Image& ray =
        ui::Picture(app, d.frame, "LightRay", "light_ray", kLightRay.at, kLightRay.size);
    ray.raycastTarget = false;
    m.lightRay = &ray.gameObject();
    m.ReceiveDailyReward = &ui::PictureButton(app, d.frame, "ReceiveDailyReward",
                                              m._GetRewardImage[0], kGift.at, kGift.size);
    m.ReceiveDailyReward->AddListener(Call(h, &ZANMainMenu::_ReceiveDailyRewardButton));

    m.dailyRewardText =
        &ui::Label(app, d.frame, "dailyRewardText", "Tap the gift to collect 500 chips!",
                   Px(0, kGiftCaption.y), kGiftCaption.height);
    m.timeText = &ui::Label(app, d.frame, "timeText", "", Px(0, kNextGiftTime.y),
                            kNextGiftTime.height, ui::kGold);
    ui::Label(app, &m.timeText->gameObject(), "NextGift", "Next gift in", Px(0, kNextGiftCaption.y),
              kNextGiftCaption.height, ui::kWhite, TextAlign::Center, ui::Font::Regular);
    m.timeText->gameObject().SetActive(false);
}

void BuildSmallDialogs(engine::App& app, engine::GameObject* parent, ZANMainMenu& m) {
    engine::Handle<ZANMainMenu> h(&m);

    ui::Dialog alert =
        ui::BuildDialog(app, parent, "_AlertDialog", "Saved match", ui::DialogSize::Small);
    m._AlertDialog = alert.root;
    m._AlertDialogText = &Message(app, alert.frame, "", kAlertMessage);  // the fee, when it opens
    AddButtons(app, alert.frame, m, kAlertButtons);
    m._ExitAlertDialogButton = alert.close;
    alert.close->AddListener(Call(h, &ZANMainMenu::_ExitAlertDialogEvent));

    ui::Dialog rate =
        ui::BuildDialog(app, parent, "_RateDialogImage", "Rate Tarvio", ui::DialogSize::Small);
    m._RateDialogImage = rate.root;
    ui::Label(app, rate.frame, "Stars", "\u2605\u2605\u2605\u2605\u2605", Px(0, kStars.y),
              kStars.height, ui::kGold);
    Message(app, rate.frame, "Enjoying Tarvio? Please rate it!", kRateMessage);
    AddButtons(app, rate.frame, m, kRateButtons);
    m._ExitRateDialogImage = rate.close;
    rate.close->AddListener(Call(h, &ZANMainMenu::_ExitButtonRateDialogImage));

    ui::Dialog popup =
        ui::BuildDialog(app, parent, "_PopupAdsImage", "Free chips", ui::DialogSize::Small);
    m._PopupAdsImage = popup.root;
    ui::Picture(app, popup.frame, "Chip", "chip", kPopupChip.at, kPopupChip.size);
    m.popupText = &Message(app, popup.frame, "", kPopupMessage);
    AddButtons(app, popup.frame, m, kPopupButtons);
    m._ExitPopUpButton = popup.close;
    popup.close->AddListener(Call(h, &ZANMainMenu::_ExitPopupAdsImage));

    ui::Dialog topUp =
        ui::BuildDialog(app, parent, "_StartUpAgainImage", "Top-up", ui::DialogSize::Small);
    m._StartUpAgainImage = topUp.root;
    ui::Picture(app, topUp.frame, "Chip", "chip", kTopUpChip.at, kTopUpChip.size);
    Message(app, topUp.frame, "You ran low on chips.\nHere are 100 more to play on!",
            kTopUpMessage);
    AddButtons(app, topUp.frame, m, kTopUpButtons);
    m._ExitStartUpAgainButton = topUp.close;
    topUp.close->AddListener(Call(h, &ZANMainMenu::_ExitStartUpAgainImage));
}

void WireSettings(ZANMainMenu& m) {
    ui::WireSettingsDialog(m.settings, engine::Handle<ZANMainMenu>(&m));
}

void WireStatistics(ZANMainMenu& m) {
    engine::Handle<ZANMainMenu> h(&m);
    ui::StatisticsBoardWidgets& b = m.statistics;
    b.dialog.close->AddListener(Call(h, &ZANMainMenu::_CloseStatisticDialog));
    for (std::size_t i = 0; i < b.robotEntries.size(); ++i) {
        b.robotEntries[i]->onDown =
            Call(h, &ZANMainMenu::_EventPointerDownStatistic, static_cast<int>(i));
        b.robotEntries[i]->onUp =
            Call(h, &ZANMainMenu::_EventPointerUpStatistic, static_cast<int>(i));
    }
}

}  // namespace NUX::TARVIO::menu
