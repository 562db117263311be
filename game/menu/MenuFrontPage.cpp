// The menu's front page: background, avatar and balance, logo, the play
// button and the row of round buttons.

#include <array>

#include "game/menu/MenuBuild.h"
#include "game/services/ZANShowGameOther.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO::menu {
namespace {

using ui::Box;
using ui::Px;

// The whole view; it takes the clicks nothing else takes.
constexpr engine::Vec2 kBackgroundSize{17.78f, 10};

// The top bar, left of the middle: the avatar in its frame, the balance on
// its panel with the chip before it.
constexpr engine::Vec2 kTopBar = Px(0, 302);
constexpr Box kAvatarFrame{Px(-582, 0), Px(92, 92)};
constexpr Box kAvatar{Px(-582, 0), Px(80, 80)};
constexpr Box kBalancePanel{Px(-385, 0), Px(290, 62)};
constexpr Box kChip{Px(-503, 0), Px(50, 50)};
constexpr engine::Vec2 kBalanceAt = Px(-468, 0);
constexpr float kBalanceHeight = Px(30);
constexpr engine::Vec2 kBalanceFit = Px(222, 44);  // whole balances, however long

constexpr Box kLogo{Px(0, 150), Px(560, 180)};
constexpr Box kPlay{Px(0, -45), Px(360, 108)};
// The maker's other games, beside the play button while there are any.
constexpr Box kPromotion{Px(430, -45), Px(120, 120)};

// The row of round buttons, centred, each with its caption below it.
constexpr engine::Vec2 kRoundRow = Px(0, -236);
constexpr float kRoundMiddle = 3.5f;  // (8 - 1) / 2: the row's middle, in buttons
constexpr float kRoundStep = 140;
constexpr engine::Vec2 kRoundSize = Px(92, 92);
constexpr engine::Vec2 kCaptionAt = Px(0, -64);
constexpr float kCaptionHeight = Px(19);
constexpr engine::Vec2 kCaptionFit = Px(134, 30);
// On the daily gift's button: the waiting badge in its top right corner.
constexpr Box kWaitingBadge{Px(34, 34), Px(40, 40)};

constexpr std::array<RoundButton, 8> kRow = {{
    {"DailyRewardButton", "button_daily_reward", "Daily gift", &ZANMainMenu::_DailyRewardButton},
    {"FreeChipButton", "button_free_chips", "Free chips", &ZANMainMenu::_AdsButtonClick},
    {"HistoryButton", "button_history", "History", &ZANMainMenu::_HistoryOpenButtonClick},
    {"StatisticButton", "button_statistics", "Statistics", &ZANMainMenu::_ShowStatisticDialog},
    {"SettingButton", "button_settings", "Settings", &ZANMainMenu::_SettingDialog},
    {"HelpButton", "button_help", "How to play", &ZANMainMenu::ShowHelp},
    {"RatingButton", "button_rating", "Rate us", &ZANMainMenu::_RatingButtonClick},
    {"FaceBookButton", "button_social", "Community", &ZANMainMenu::FaceBookButton},
}};

}  // namespace

void BuildFrontPage(engine::App& app, engine::GameObject* parent, ZANMainMenu& m) {
    engine::Handle<ZANMainMenu> h(&m);
    // The background takes the clicks nothing else takes: they tuck the side menu away.
    engine::Button& background =
        ui::PictureButton(app, parent, "Background", "menu_background", {}, kBackgroundSize);
    background.AddListener(Call(h, &ZANMainMenu::_BackGroundButton));

    // Pictures that only show let clicks through to the background.
    auto still = [&app](engine::GameObject* in, const char* name, const char* sprite,
                        const Box& box) -> engine::Image& {
        engine::Image& image = ui::Picture(app, in, name, sprite, box.at, box.size);
        image.raycastTarget = false;
        return image;
    };
    engine::GameObject* top = &ui::Node(app, parent, "TopBar", kTopBar);
    still(top, "AvatarFrame", "avatar_frame", kAvatarFrame);
    m.playerAvatar = &still(top, "PlayerAvatar", "avatar_00", kAvatar);
    still(top, "BalancePanel", "panel_dark", kBalancePanel);
    still(top, "Chip", "chip", kChip);
    m.chipHavingText = &ui::Label(app, top, "chipHavingText", "0", kBalanceAt, kBalanceHeight,
                                  ui::kGold, engine::TextAlign::Left);
    m.chipHavingText->fitBox = kBalanceFit;

    still(parent, "Logo", "logo", kLogo);
    engine::Button& play = ui::CaptionButton(app, parent, "MenuPlayButton", "button_green", "PLAY",
                                             kPlay.at, kPlay.size);
    play.AddListener(Call(h, &ZANMainMenu::_PlayButton));

    engine::GameObject& promotion = ui::Node(app, parent, "Promotion", kPromotion.at);
    AddShowGameOther(promotion, kPromotion.size);

    engine::GameObject* row = &ui::Node(app, parent, "RoundButtons", kRoundRow);
    std::array<engine::Button*, kRow.size()> buttons{};
    for (std::size_t i = 0; i < kRow.size(); ++i) {
        const float x = (static_cast<float>(i) - kRoundMiddle) * kRoundStep;
        buttons[i] =
            &ui::PictureButton(app, row, kRow[i].name, kRow[i].sprite, Px(x, 0), kRoundSize);
        ui::Label(app, &buttons[i]->gameObject(), "Caption", kRow[i].caption, kCaptionAt,
                  kCaptionHeight)
            .fitBox = kCaptionFit;
    }
    engine::GameObject& daily = buttons[0]->gameObject();
    m.rewardButtonCaption = daily.FindChild("Caption")->GetComponent<engine::Text>();
    m._RewardButtonText =
        &ui::Label(app, &daily, "RewardButtonText", "", kCaptionAt, kCaptionHeight, ui::kGold);
    m._DialogRewardButtonImage =
        &still(&daily, "WaitingBadge", "waiting_badge", kWaitingBadge).gameObject();

    m._FreeChipButton = buttons[1];
    for (std::size_t i = 0; i < kRow.size(); ++i) {
        buttons[i]->AddListener(Call(h, kRow[i].op));
    }
}

}  // namespace NUX::TARVIO::menu
