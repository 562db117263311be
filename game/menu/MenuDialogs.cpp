// The menu's own dialogs (daily reward, alert, rating prompt, reward-video
// popup, top-up notice) and the wiring of the shared settings dialog and
// statistics board to the menu's operations.

#include "game/menu/MenuBuild.h"
#include "game/ui/Dialog.h"
#include "game/ui/SettingsWiring.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO::menu {
namespace {

using engine::TextAlign;
using ui::Px;

// A small dialog's message: wrapped inside the frame.
engine::Text& Message(engine::App& app, engine::GameObject* frame, std::string text, float y,
                      float height = Px(26)) {
    engine::Text& t = ui::Label(app, frame, "Message", std::move(text), Px(0, y), height,
                                ui::kWhite, TextAlign::Center, ui::Font::Regular);
    t.maxWidth = Px(480);
    return t;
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
        ui::Picture(app, d.frame, "LightRay", "light_ray", Px(0, 30), Px(360, 360));
    ray.raycastTarget = false;
    m.lightRay = &ray.gameObject();
    m.ReceiveDailyReward = &ui::PictureButton(app, d.frame, "ReceiveDailyReward",
                                              m._GetRewardImage[0], Px(0, 30), Px(220, 183));
    m.ReceiveDailyReward->AddListener(Call(h, &ZANMainMenu::_ReceiveDailyRewardButton));

    m.dailyRewardText = &ui::Label(app, d.frame, "dailyRewardText",
                                   "Tap the gift to collect 500 chips!", Px(0, -140), Px(28));
    m.timeText = &ui::Label(app, d.frame, "timeText", "", Px(0, -160), Px(40), ui::kGold);
    ui::Label(app, &m.timeText->gameObject(), "NextGift", "Next gift in", Px(0, 42), Px(22),
              ui::kWhite, TextAlign::Center, ui::Font::Regular);
    m.timeText->gameObject().SetActive(false);
}

void BuildSmallDialogs(engine::App& app, engine::GameObject* parent, ZANMainMenu& m) {
    engine::Handle<ZANMainMenu> h(&m);
    using ui::CaptionButton;

    ui::Dialog alert =
        ui::BuildDialog(app, parent, "_AlertDialog", "Saved match", ui::DialogSize::Small);
    m._AlertDialog = alert.root;
    m._AlertDialogText = &Message(app, alert.frame, "", 40, Px(28));  // the fee, when it opens
    m._ContinueButton = &CaptionButton(app, alert.frame, "_ContinueButton", "button_green",
                                       "CONTINUE", Px(-122, -88), Px(226, 68));
    m._NewGameButton = &CaptionButton(app, alert.frame, "_NewGameButton", "button_orange",
                                      "NEW GAME", Px(122, -88), Px(226, 68));
    m._ExitAlertDialogButton = alert.close;
    m._ContinueButton->AddListener(Call(h, &ZANMainMenu::_ContinueButtonEvent));
    m._NewGameButton->AddListener(Call(h, &ZANMainMenu::_NewGameButtonEvent));
    alert.close->AddListener(Call(h, &ZANMainMenu::_ExitAlertDialogEvent));

    ui::Dialog rate =
        ui::BuildDialog(app, parent, "_RateDialogImage", "Rate Tarvio", ui::DialogSize::Small);
    m._RateDialogImage = rate.root;
    ui::Label(app, rate.frame, "Stars", "\u2605\u2605\u2605\u2605\u2605", Px(0, 80), Px(44),
              ui::kGold);
    Message(app, rate.frame, "Enjoying Tarvio? Please rate it!", 26, Px(24));
    m._RateNow = &CaptionButton(app, rate.frame, "_RateNow", "button_green", "RATE NOW", Px(0, -46),
                                Px(300, 66));
    m._RemindMeLater = &CaptionButton(app, rate.frame, "_RemindMeLater", "button_blue", "LATER",
                                      Px(-122, -122), Px(226, 60));
    m._NoThanks = &CaptionButton(app, rate.frame, "_NoThanks", "button_gray", "NO THANKS",
                                 Px(122, -122), Px(226, 60));
    m._ExitRateDialogImage = rate.close;
    m._RateNow->AddListener(Call(h, &ZANMainMenu::_RateNowButton));
    m._RemindMeLater->AddListener(Call(h, &ZANMainMenu::_RemindMeLaterButton));
    m._NoThanks->AddListener(Call(h, &ZANMainMenu::_NoThanksButton));
    rate.close->AddListener(Call(h, &ZANMainMenu::_ExitButtonRateDialogImage));

    ui::Dialog popup =
        ui::BuildDialog(app, parent, "_PopupAdsImage", "Free chips", ui::DialogSize::Small);
    m._PopupAdsImage = popup.root;
    ui::Picture(app, popup.frame, "Chip", "chip", Px(0, 66), Px(72, 72));
    m.popupText = &Message(app, popup.frame, "", -14, Px(30));
    engine::Button& ok = CaptionButton(app, popup.frame, "PopupOkButton", "button_green", "OK",
                                       Px(0, -100), Px(200, 64));
    m._ExitPopUpButton = popup.close;
    ok.AddListener(Call(h, &ZANMainMenu::_ExitPopupAdsImage));
    popup.close->AddListener(Call(h, &ZANMainMenu::_ExitPopupAdsImage));

    ui::Dialog topUp =
        ui::BuildDialog(app, parent, "_StartUpAgainImage", "Top-up", ui::DialogSize::Small);
    m._StartUpAgainImage = topUp.root;
    ui::Picture(app, topUp.frame, "Chip", "chip", Px(0, 70), Px(72, 72));
    Message(app, topUp.frame, "You ran low on chips.\nHere are 100 more to play on!", -8, Px(26));
    engine::Button& again = CaptionButton(app, topUp.frame, "StartUpAgainOkButton", "button_green",
                                          "OK", Px(0, -104), Px(200, 64));
    m._ExitStartUpAgainButton = topUp.close;
    again.AddListener(Call(h, &ZANMainMenu::_ExitStartUpAgainImage));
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
