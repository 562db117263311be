#include "game/table/GamePlayScene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/runtime/Call.h"
#include "game/state/ZANChipManager.h"
#include "game/table/PointBreakdown.h"
#include "game/table/SceneServices.h"
#include "game/table/TableLayout.h"
#include "game/table/TableScenes.h"
#include "game/table/ZANDealCard.h"
#include "game/table/ZANGamePlay.h"
#include "game/ui/Dialog.h"
#include "game/ui/SettingsWiring.h"
#include "game/ui/SideMenu.h"
#include "game/ui/Sprites.h"
#include "game/ui/Widgets.h"
#include "game/ui/ZANHowtoplay.h"

namespace NUX::TARVIO {
namespace {

using engine::App;
using engine::Call;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using ui::Px;

using detail::RaiseOrders;

using ui::Box;
using ui::Line;

// The middle of the table: the stake over its chip, and under it the
// buttons of each moment (arrange or done while the rows are set, continue
// once the match is settled).
constexpr Vec2 kStakeAt = Px(0, 34);
constexpr Line kStakeCaption{Px(0, 18), Px(18)};
constexpr Box kStakeChip{Px(-62, -12), Px(30, 30)};
constexpr Line kStakeAmount{Px(-40, -12), Px(30)};
constexpr Box kArrange{Px(-115, -30), Px(200, 60)};
constexpr Box kTableDone{Px(115, -30), Px(200, 60)};
constexpr Box kContinue{Px(0, -28), Px(240, 60)};
constexpr float kReviewCaptionHeight = Px(22);
constexpr Vec2 kReviewCaptionMargin = Px(12, 12);  // both sides together
// Over the seats and their results.
constexpr int kButtonsRaise = 10;

// The mis-set prompt: the message, then play on or fix the rows.
constexpr Line kMisSetMessage{Px(0, 40), Px(26)};
constexpr float kMisSetMessageWidth = Px(470);
constexpr Box kPlayAnyway{Px(-122, -88), Px(226, 68)};
constexpr Box kFixRows{Px(122, -88), Px(226, 68)};

// The top corners: the return button at the left, the side menu's at the
// right; the menu and the button over everything on the table.
constexpr Box kReturn{Px(-590, 312), Px(76, 76)};
constexpr int kMenusRaise = 100;

// The side menu's entries, left to right, and what each calls. Each entry
// tucks the menu away as it acts; one that opens a dialog (which stops the
// clock, and the slide with it) tucks it away at once.
struct SideEntry {
    const char* name;
    const char* sprite;
    const char* caption;
    void (ZANGamePlay::*op)();
    bool opensDialog;
};

constexpr std::array<SideEntry, 6> kSideEntries = {{
    {"SettingButton", "button_settings", "Settings", &ZANGamePlay::_SettingDialog, true},
    {"SoundButton", "sound_on", "Sound", &ZANGamePlay::_SoundButton, false},
    {"StatisticButton", "button_statistics", "Statistics", &ZANGamePlay::_ShowStatisticDialog,
     true},
    {"HelpButton", "button_help", "How to play", &ZANGamePlay::_HelpButton, true},
    {"RatingButton", "button_rating", "Rate us", &ZANGamePlay::_RatingButton, false},
    {"FaceBookButton", "button_social", "Community", &ZANGamePlay::FaceBookButton, false},
}};
constexpr std::size_t kSideSettings = 0, kSideSound = 1, kSideHelp = 3, kSideRating = 4;

void FillSpriteLists(ZANGamePlay& t) {
    for (int c = 0; c < 52; ++c) {
        t.listClassicCard.push_back(ui::CardFaceSprite(0, c));
        t.listBigCard.push_back(ui::CardFaceSprite(1, c));
        t.listFourColourCard.push_back(ui::CardFaceSprite(2, c));
    }
    for (int i = 0; i < ui::kCardBackCount; ++i) {
        t.listCardBack.push_back(ui::CardBackSprite(i));
    }
    for (int i = 0; i < ui::kBackgroundCount; ++i) {
        t.listBackGround.push_back(ui::TableBackgroundSprite(i));
    }
    for (int i = 0; i < ui::kAvatarCount; ++i) {
        t.avatarSprites.push_back(ui::AvatarSprite(i));
    }
    for (int i = 0; i < 27; ++i) {
        t.listRankCard.push_back(ui::Numbered("rank_", i, 2));
    }
    t.confirm = {"confirm_wrong", "confirm_right"};
    t.winLose = {"lose", "win"};
    t.soundImage = {"sound_off", "sound_on"};
}

// One seat: its plate (avatar, name, balance), its point display and its result.
void BuildSeat(App& app, GameObject& table, ZANGamePlay& t, int seat) {
    // The plate's wells: avatar at its left, name above the balance (the chip is drawn in).
    GameObject& plate = ui::Node(app, &table, ui::Numbered("Seat", seat), layout::SeatPlate(seat));
    ui::Picture(app, &plate, "Plate", seat == 0 ? "panel_seat_player" : "panel_seat", {},
                Px(260, 96));
    engine::Image& avatar = ui::Picture(app, &plate, ui::Numbered("Avatar", seat),
                                        ui::AvatarSprite(0), Px(-82, 0), Px(80, 80));
    t.namePlayer[seat] =
        &ui::Label(app, &plate, ui::Numbered("NamePlayer", seat), seat == 0 ? "You" : "",
                   Px(-28, 20), Px(24), ui::kWhite, TextAlign::Left);
    t.chipPlayerHave[seat] = &ui::Label(app, &plate, ui::Numbered("ChipPlayerHave", seat), "0",
                                        Px(-2, -20), Px(22), ui::kGold, TextAlign::Left);
    if (seat == 0) {
        t.avatarMainPlayer = &avatar;
    } else {
        t.avatarPlayerAI[seat - 1] = &plate;
        t.avatarBot[seat - 1] = &avatar;
    }

    // The star is drawn in; the total sits in the pocket right of it.
    GameObject& points =
        ui::Node(app, &table, ui::Numbered("SetOfTotalPoint", seat), layout::PointDisplay(seat));
    ui::Picture(app, &points, "Back", "panel_score", {}, Px(150, 52));
    t.totalPointPlayer[seat] = &ui::Label(app, &points, ui::Numbered("TotalPoint", seat), "0",
                                          Px(20, 0), Px(28), ui::kWhite, TextAlign::Center);
    t.setOfTotalPointPlayer[seat] = &points;

    engine::Image& result = ui::Picture(app, &table, ui::Numbered("PlayerWin", seat), "win",
                                        layout::ResultPicture(seat), Px(134, 56));
    result.order = layout::kLabelOrder + 5;
    t.playerWin[seat] = &result;
    const bool beside = layout::ChipResultBeside(seat);
    engine::Text& chips =
        ui::Label(app, &table, ui::Numbered("WinLoseText", seat), "+0", layout::ChipResult(seat),
                  Px(30), ui::kGold, beside ? TextAlign::Left : TextAlign::Center);
    chips.order = layout::kLabelOrder + 5;
    // Gold or red on the green cloth: a dark rim keeps either readable.
    chips.outline = layout::kResultOutline;
    chips.outlineWidth = Px(2);
    if (!beside) {
        // Under the result picture, no wider than it: a long result shrinks
        // rather than run into the Review button or the seat's rows.
        chips.fitBox = Px(layout::kSideChipResultWidth, 40);
    }
    t.winLoseText[seat] = &chips;

    // The row labels sit on the lower half of each row.
    for (int row = 0; row < 3; ++row) {
        const Vec2 c = layout::RowCentre(seat, row);
        static constexpr const char* kNames[3] = {"RankBack", "RankMiddle", "RankFront"};
        engine::Image& label = ui::Picture(app, &table, ui::Numbered(kNames[row], seat), "rank_00",
                                           {c.x, c.y - Px(20)}, Px(150, 35));
        label.order = layout::kLabelOrder;
        label.raycastTarget = false;
        SeatArray<engine::Image*>& labels = row == 0   ? t._RankBack
                                            : row == 1 ? t._RankMiddle
                                                       : t._RankFront;
        labels[seat] = &label;
    }
}

void BuildTableCards(App& app, GameObject& table, ZANGamePlay& t) {
    for (int slot = 0; slot < 52; ++slot) {
        engine::Image& card =
            ui::Picture(app, &table, ui::Numbered("CardShow", slot), ui::CardBackSprite(0),
                        layout::TableSlot(slot), layout::TableCardSize());
        card.order = layout::TableSlotOrder(slot);
        card.raycastTarget = false;
        t.cardShow[slot] = &card;
    }
}

// The player's points breakdown: a line for each part of the total (special
// hands, mis-set, the three rows, sweeps), each its own plate with its
// pictogram drawn in, the caption and the value in their places. The showdown
// stacks the lines a match needs.
void BuildRowResults(App& app, GameObject& table, ZANGamePlay& t) {
    static constexpr const char* kSprites[kBreakdownLines] = {
        "points_line_special", "points_line_misset", "points_line_front",
        "points_line_middle",  "points_line_back",   "points_line_sweeps"};
    GameObject& panel = ui::Node(app, &table, "MainPlayerCalPoint", {layout::kRowResultsX, 0});
    for (int k = 0; k < kBreakdownLines; ++k) {
        const auto line = static_cast<BreakdownLine>(k);
        // The row lines' texts keep the row results' names: 0 front, 1 middle, 2 back.
        const int row = BreakdownRow(line);
        const int result = RevealStep(row);
        GameObject& plate = ui::Node(app, &panel, ui::Numbered("BreakdownLine", k));
        ui::Picture(app, &plate, "Back", kSprites[k], {}, Px(260, 46));
        engine::Text& caption =
            ui::Label(app, &plate, row >= 0 ? ui::Numbered("MainPlayerText", result) : "Caption",
                      BreakdownCaption(line), {Px(-72), 0}, Px(22), ui::kWhite, TextAlign::Left,
                      ui::Font::Regular);
        caption.fitBox = Px(104, 34);
        engine::Text& value =
            ui::Label(app, &plate, row >= 0 ? ui::Numbered("MainPlayerPoint", result) : "Value",
                      "0", {Px(78), 0}, Px(26), ui::kGold, TextAlign::Center);
        value.fitBox = Px(76, 32);
        t.breakdownLine[k] = &plate;
        t.breakdownValue[k] = &value;
        if (row >= 0) {
            t.mainPlayerTextStage[result] = &caption;
            t.mainPlayerPointStage[result] = &value;
        }
    }
    t.mainPlayerCalPoint = &panel;
    panel.SetActive(false);
}

void BuildCentre(App& app, GameObject& table, ZANGamePlay& t) {
    GameObject& stake = ui::Node(app, &table, "TextMoneyBettingText", kStakeAt);
    ui::Label(app, &stake, "Caption", "STAKE", kStakeCaption.at, kStakeCaption.height, ui::kGrey,
              TextAlign::Center, ui::Font::Regular);
    ui::Picture(app, &stake, "Chip", "chip", kStakeChip.at, kStakeChip.size);
    t.MoneyText = &ui::Label(app, &stake, "MoneyText", "0", kStakeAmount.at, kStakeAmount.height,
                             ui::kGold, TextAlign::Left);
    t.TextMoneyBettingText = &stake;

    t.GroupAgainButton = &ui::CaptionButton(app, &table, "GroupAgainButton", "button_blue",
                                            "Arrange", kArrange.at, kArrange.size)
                              .gameObject();
    t.GroupDoneButton = &ui::CaptionButton(app, &table, "GroupDoneButton", "button_green", "Done",
                                           kTableDone.at, kTableDone.size)
                             .gameObject();
    t.ContinueButton = &ui::CaptionButton(app, &table, "ContinueButton", "button_orange",
                                          "Continue", kContinue.at, kContinue.size);
    // Beside it once the match is settled, in the room the robots' results leave.
    t.ReviewButton = &ui::CaptionButton(app, &table, "ReviewButton", "button_blue", "Review",
                                        layout::kReviewButtonAt, layout::kReviewButtonSize);
    ui::CaptionOf(*t.ReviewButton)->lineHeight = kReviewCaptionHeight;
    ui::CaptionOf(*t.ReviewButton)->fitBox = layout::kReviewButtonSize - kReviewCaptionMargin;
    for (GameObject* o : {t.GroupAgainButton, t.GroupDoneButton, &t.ContinueButton->gameObject(),
                          &t.ReviewButton->gameObject()}) {
        RaiseOrders(*o, layout::kLabelOrder + kButtonsRaise);
    }
}

void BuildDealPiles(App& app, GameObject& table, ZANDealCard& deal) {
    for (int seat = 0; seat < 4; ++seat) {
        const Vec2 at = layout::SeatRows(seat);
        deal.playerPos[seat] = &ui::Node(app, &table, ui::Numbered("PlayerPos", seat), at);
    }
    // One pile in the middle; the top card is the first one dealt.
    for (int k = 51; k >= 0; --k) {
        const int seat = k % 4;
        const int pass = k / 4;
        const float lift = static_cast<float>(51 - k) * 0.004f;
        engine::Image& card =
            ui::Picture(app, &table, ui::Numbered("DealCard", k), ui::CardBackSprite(0),
                        {lift, Px(-44) + lift}, layout::TableCardSize());
        card.order = layout::kDealPileOrder + (51 - k);
        card.raycastTarget = false;
        deal.Pile(seat)[pass] = &card;
    }
    for (int i = 0; i < ui::kCardBackCount; ++i) {
        deal.listCardBack.push_back(ui::CardBackSprite(i));
    }
}

void BuildDialogs(App& app, GameObject& canvas, ZANGamePlay& t) {
    const engine::Handle<ZANGamePlay> h(&t);
    t.setting = ui::BuildSettingsDialog(app, &canvas);
    ui::SettingsDialogWidgets& w = t.setting;
    ui::WireSettingsDialog(w, h);

    t.reviewDialog = BuildReviewDialog(app, &canvas);
    t.reviewDialog.dialog.close->AddListener(Call(h, &ZANGamePlay::_CloseReview));

    t.statistic = ui::BuildStatisticsBoard(app, &canvas, false);
    t.statistic.dialog.close->AddListener(Call(h, &ZANGamePlay::_CloseStatisticDialog));

    ZANHowtoplay& help = BuildHowToPlay(app, &canvas);
    t.howToPlay = &help;

    // Before a mis-set goes to the showdown; the back key and the close
    // button send the player back to the rows.
    ui::Dialog misSet =
        ui::BuildDialog(app, &canvas, "MisSetDialog", "Mis-set rows", ui::DialogSize::Small);
    engine::Text& message = ui::Label(app, misSet.frame, "MisSetMessage",
                                      "Your rows are mis-set: you will pay " +
                                          std::to_string(kMisSetPoints) + " points to each robot.",
                                      kMisSetMessage.at, kMisSetMessage.height, ui::kWhite,
                                      TextAlign::Center, ui::Font::Regular);
    message.maxWidth = kMisSetMessageWidth;
    engine::Button& play = ui::CaptionButton(app, misSet.frame, "MisSetPlayAnyway", "button_orange",
                                             "Play anyway", kPlayAnyway.at, kPlayAnyway.size);
    engine::Button& fix = ui::CaptionButton(app, misSet.frame, "MisSetFixRows", "button_green",
                                            "Fix rows", kFixRows.at, kFixRows.size);
    play.AddListener(Call(h, &ZANGamePlay::MisSetPlayAnyway));
    fix.AddListener(Call(h, &ZANGamePlay::MisSetFixRows));
    misSet.close->AddListener(Call(h, &ZANGamePlay::MisSetFixRows));
    t.misSetDialog = misSet.root;

    // Above every other dialog: it may come up while one is open.
    t.notice = &ui::BuildNotice(app, &canvas, "TableNotice");
}

void BuildMenus(App& app, GameObject& canvas, ZANGamePlay& t) {
    const engine::Handle<ZANGamePlay> h(&t);
    t.ReturnButton =
        &ui::PictureButton(app, &canvas, "ReturnButton", "button_return", kReturn.at, kReturn.size);
    t.ReturnButton->AddListener(Call(h, &ZANGamePlay::_ReturnButton));

    std::vector<ui::SideMenuEntry> entries;
    for (const SideEntry& entry : kSideEntries) {
        entries.push_back({entry.name, entry.sprite, entry.caption});
    }
    GameObject& side = ui::Node(app, &canvas, "SideMenu");
    // A strip along the top: a column at the right edge would cover the right seat.
    ui::SideMenuWidgets menu = ui::BuildSideMenu(app, &side, entries, ui::SideMenuLayout::Row);
    RaiseOrders(side, layout::kPanelOrder + kMenusRaise);
    RaiseOrders(t.ReturnButton->gameObject(), layout::kPanelOrder + kMenusRaise);
    t.animatorSlide = menu.animatorSlide;
    t.smenuButton = menu.smenuButton;
    t.smenuButton->AddListener(Call(h, &ZANGamePlay::_SmenuButton));
    t.settingButton = menu.entries[kSideSettings];
    t.soundButon = menu.entries[kSideSound]->GetComponent<engine::Image>();
    t.helpButton = menu.entries[kSideHelp];
    t.ratingButton = menu.entries[kSideRating];
    for (std::size_t i = 0; i < kSideEntries.size(); ++i) {
        const SideEntry& entry = kSideEntries[i];
        if (entry.opensDialog) {
            menu.entries[i]->AddListener(Call(h, &ZANGamePlay::_SlideFunction));
            menu.entries[i]->AddListener([slide = menu.animatorSlide] { slide->Snap(); });
            menu.entries[i]->AddListener(Call(h, entry.op));
        } else {
            menu.entries[i]->AddListener(Call(h, entry.op));
            menu.entries[i]->AddListener(Call(h, &ZANGamePlay::_SlideFunction));
        }
    }
}

}  // namespace

namespace detail {

void RaiseOrders(GameObject& root, int by) {
    for (engine::Graphic* g : root.GetComponentsInChildren<engine::Graphic>(true)) {
        g->order += by;
    }
}

}  // namespace detail

void BuildGamePlay(App& app) {
    // Services first: they are awake before the table's first step reads them.
    GameObject& services = app.CreateObject("TableServices");
    services.AddComponent<ZANChipManager>();
    services.AddComponent<ZANGameLogicObject>();
    services.AddComponent<ZANSortCardObject>();
    services.AddComponent<ZANScoreCardObject>();

    GameObject& root = app.CreateObject("GamePlay");
    GameObject& canvas = ui::Node(app, &root, "Canvas");
    engine::Image& background = ui::Picture(app, &canvas, "BackGroundGamePlay",
                                            ui::TableBackgroundSprite(0), {}, {17.78f, 10});
    background.order = layout::kBackgroundOrder;
    engine::Button& backgroundButton = background.gameObject().AddComponent<engine::Button>();

    GameObject& table = ui::Node(app, &canvas, "Table");
    GameObject& dealObject = ui::Node(app, &root, "DealCard");
    // The dealing component is made before the controller so that its start
    // step runs first; the controller's object comes first in the tree, so
    // its first step (which may clear a damaged saved match) runs first.
    ZANDealCard& deal = dealObject.AddComponent<ZANDealCard>();
    ZANGamePlay& t = root.AddComponent<ZANGamePlay>();
    const engine::Handle<ZANGamePlay> h(&t);
    t._BackGroundGamePlay = &background;
    backgroundButton.AddListener(Call(h, &ZANGamePlay::_BackGroundButton));
    FillSpriteLists(t);

    BuildTableCards(app, table, t);
    for (int seat = 0; seat < 4; ++seat) {
        BuildSeat(app, table, t, seat);
    }
    BuildRowResults(app, table, t);
    BuildCentre(app, table, t);
    BuildDealPiles(app, table, deal);
    detail::BuildArrangementPanel(app, canvas, t);
    BuildMenus(app, canvas, t);
    BuildDialogs(app, canvas, t);

    t.ContinueButton->AddListener(Call(h, &ZANGamePlay::_ContinueButton));
    t.ReviewButton->AddListener(Call(h, &ZANGamePlay::_ReviewButton));
    t.GroupAgainButton->GetComponent<engine::Button>()->AddListener(
        Call(h, &ZANGamePlay::_GroupAgainButton));
    t.GroupDoneButton->GetComponent<engine::Button>()->AddListener(
        Call(h, &ZANGamePlay::_GroupDoneButton));
}

void RegisterGamePlay(App& app) {
    app.RegisterScene(kGamePlayScenePath, BuildGamePlay);
}

}  // namespace NUX::TARVIO
