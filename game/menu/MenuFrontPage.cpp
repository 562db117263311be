// The menu's front page: background, avatar and balance, logo, the play
// button and the row of round buttons.

#include <array>

#include "game/menu/MenuBuild.h"
#include "game/services/ZANShowGameOther.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO::menu {
namespace {

using ui::Px;

struct Round {
    const char* name;
    const char* sprite;
    const char* caption;
};

constexpr std::array<Round, 8> kRow = {{
    {"DailyRewardButton", "button_daily_reward", "Daily gift"},
    {"FreeChipButton", "button_free_chips", "Free chips"},
    {"HistoryButton", "button_history", "History"},
    {"StatisticButton", "button_statistics", "Statistics"},
    {"SettingButton", "button_settings", "Settings"},
    {"HelpButton", "button_help", "How to play"},
    {"RatingButton", "button_rating", "Rate us"},
    {"FaceBookButton", "button_social", "Community"},
}};

}  // namespace

void BuildFrontPage(engine::App& app, engine::GameObject* parent, ZANMainMenu& m) {
    engine::Handle<ZANMainMenu> h(&m);
    // The background takes the clicks nothing else takes: they tuck the side menu away.
    engine::Button& background =
        ui::PictureButton(app, parent, "Background", "menu_background", {}, {17.78f, 10});
    background.AddListener(Call(h, &ZANMainMenu::_BackGroundButton));

    // Pictures that only show let clicks through to the background.
    auto still = [](engine::Image& image) -> engine::Image& {
        image.raycastTarget = false;
        return image;
    };
    engine::GameObject* top = &ui::Node(app, parent, "TopBar", Px(0, 302));
    still(ui::Picture(app, top, "AvatarFrame", "avatar_frame", Px(-582, 0), Px(92, 92)));
    m.playerAvatar =
        &still(ui::Picture(app, top, "PlayerAvatar", "avatar_00", Px(-582, 0), Px(80, 80)));
    still(ui::Picture(app, top, "BalancePanel", "panel_dark", Px(-385, 0), Px(290, 62)));
    still(ui::Picture(app, top, "Chip", "chip", Px(-503, 0), Px(50, 50)));
    m.chipHavingText = &ui::Label(app, top, "chipHavingText", "0", Px(-468, 0), Px(30), ui::kGold,
                                  engine::TextAlign::Left);
    m.chipHavingText->fitBox = Px(222, 44);  // whole balances, however long

    still(ui::Picture(app, parent, "Logo", "logo", Px(0, 150), Px(560, 180)));
    engine::Button& play = ui::CaptionButton(app, parent, "MenuPlayButton", "button_green", "PLAY",
                                             Px(0, -45), Px(360, 108));
    play.AddListener(Call(h, &ZANMainMenu::_PlayButton));

    // The maker's other games, beside the play button while there are any.
    engine::GameObject& promotion = ui::Node(app, parent, "Promotion", Px(430, -45));
    AddShowGameOther(promotion, Px(120, 120));

    engine::GameObject* row = &ui::Node(app, parent, "RoundButtons", Px(0, -236));
    std::array<engine::Button*, kRow.size()> buttons{};
    for (std::size_t i = 0; i < kRow.size(); ++i) {
        const float x = (static_cast<float>(i) - 3.5f) * 140;
        buttons[i] =
            &ui::PictureButton(app, row, kRow[i].name, kRow[i].sprite, Px(x, 0), Px(92, 92));
        ui::Label(app, &buttons[i]->gameObject(), "Caption", kRow[i].caption, Px(0, -64), Px(19))
            .fitBox = Px(134, 30);
    }
    engine::GameObject& daily = buttons[0]->gameObject();
    m.rewardButtonCaption = daily.FindChild("Caption")->GetComponent<engine::Text>();
    m._RewardButtonText =
        &ui::Label(app, &daily, "RewardButtonText", "", Px(0, -64), Px(19), ui::kGold);
    m._DialogRewardButtonImage =
        &still(ui::Picture(app, &daily, "WaitingBadge", "waiting_badge", Px(34, 34), Px(40, 40)))
             .gameObject();

    buttons[0]->AddListener(Call(h, &ZANMainMenu::_DailyRewardButton));
    m._FreeChipButton = buttons[1];
    buttons[1]->AddListener(Call(h, &ZANMainMenu::_AdsButtonClick));
    buttons[2]->AddListener(Call(h, &ZANMainMenu::_HistoryOpenButtonClick));
    buttons[3]->AddListener(Call(h, &ZANMainMenu::_ShowStatisticDialog));
    buttons[4]->AddListener(Call(h, &ZANMainMenu::_SettingDialog));
    buttons[5]->AddListener(Call(h, &ZANMainMenu::ShowHelp));
    buttons[6]->AddListener(Call(h, &ZANMainMenu::_RatingButtonClick));
    buttons[7]->AddListener(Call(h, &ZANMainMenu::FaceBookButton));
}

}  // namespace NUX::TARVIO::menu
