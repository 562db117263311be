// The table-choice dialog: eleven tables in rows of four, four and three,
// the balance, and the play button.

#include "game/menu/MenuBuild.h"
#include "game/menu/ZANMoneyBettingChoose.h"
#include "game/services/ZANScoreHelper.h"
#include "game/ui/Dialog.h"
#include "game/ui/RefusedClick.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO::menu {
namespace {

using ui::Box;
using ui::Line;
using ui::Px;

// The top line: the balance after its chip at the left, what the chosen
// table needs at the right.
constexpr Box kChip{Px(-420, 226), Px(38, 38)};
constexpr Line kBalance{Px(-392, 226), Px(28)};
constexpr engine::Vec2 kBalanceFit = Px(300, 40);
constexpr Line kNeedsNote{Px(430, 226), Px(22)};
constexpr engine::Vec2 kNeedsNoteFit = Px(520, 34);

// The tables in rows of four, four and three, each row centred; rows far
// enough apart for the line under each table.
constexpr int kPerRow = 4;
constexpr int kRowSizes[] = {4, 4, 3};
constexpr float kColumnStep = 224;
constexpr float kFirstRowY = 140;
constexpr float kRowStep = 134;
constexpr engine::Vec2 kTableSize = Px(200, 110);
// On a table's picture: the caption and the stake on its strip, the
// selection mark over it, and below it what it needs.
constexpr Line kCaption{Px(-78, -30), Px(15)};
constexpr engine::Vec2 kMarkSize = Px(206, 114);
constexpr Line kStake{Px(78, -30), Px(24)};
constexpr Line kNeedsLine{Px(0, -67), Px(17)};

constexpr Box kPlay{Px(0, -250), Px(260, 74)};

engine::Vec2 TablePlace(int i) {
    const int row = i / kPerRow;
    const int inRow = kRowSizes[row];
    const float x =
        (static_cast<float>(i % kPerRow) - (static_cast<float>(inRow) - 1) / 2) * kColumnStep;
    return Px(x, kFirstRowY - static_cast<float>(row) * kRowStep);
}

}  // namespace

void BuildTableChoice(engine::App& app, engine::GameObject* parent, ZANMainMenu& m) {
    engine::GameObject& holder = ui::Node(app, parent, "TableChoice");
    ZANMoneyBettingChoose& choose = holder.AddComponent<ZANMoneyBettingChoose>();
    engine::Handle<ZANMoneyBettingChoose> h(&choose);

    ui::Dialog d =
        ui::BuildDialog(app, &holder, "BettingDialog", "Choose a table", ui::DialogSize::Large);
    choose.BettingImage = d.root;
    choose.ReturnButton = d.close;
    d.close->AddListener(Call(h, &ZANMoneyBettingChoose::_ReturnButton));

    ui::Picture(app, d.frame, "Chip", "chip", kChip.at, kChip.size);
    choose.ChipHavingText = &ui::Label(app, d.frame, "ChipHavingText", "0", kBalance.at,
                                       kBalance.height, ui::kGold, engine::TextAlign::Left);
    choose.ChipHavingText->fitBox = kBalanceFit;
    choose.NeedsNote = &ui::Label(app, d.frame, "NeedsNote", "", kNeedsNote.at, kNeedsNote.height,
                                  ui::kGold, engine::TextAlign::Right, ui::Font::Regular);
    choose.NeedsNote->fitBox = kNeedsNoteFit;

    for (int i = 0; i < ZANMoneyBettingChoose::kTables; ++i) {
        engine::Button& button =
            ui::PictureButton(app, d.frame, ui::Numbered("ChipButton", i, 2),
                              ui::Numbered("table_button_", i, 2), TablePlace(i), kTableSize);
        engine::GameObject* b = &button.gameObject();
        // Children: 0 a caption and 2 the stake, both on the picture's strip,
        // and between them 1 the selection mark.
        ui::Label(app, b, "Caption", "STAKE", kCaption.at, kCaption.height, ui::kWhite,
                  engine::TextAlign::Left, ui::Font::Regular);
        engine::Image& mark = ui::Picture(app, b, "Mark", "table_mark", {}, kMarkSize);
        mark.raycastTarget = false;
        ui::Label(app, b, "Label",
                  ZANScoreHelper::MoneyFormat(choose.Bet[static_cast<std::size_t>(i)]), kStake.at,
                  kStake.height, ui::kWhite, engine::TextAlign::Right);
        // 3: under the table, what it needs while it is out of reach.
        engine::Text& needs = ui::Label(app, b, "Needs", "", kNeedsLine.at, kNeedsLine.height,
                                        ui::kNeeds, engine::TextAlign::Center, ui::Font::Regular);
        needs.raycastTarget = false;
        choose.NeedsText.push_back(&needs);
        button.AddListener(Call(h, &ZANMoneyBettingChoose::ChooseBetButton, i));
        b->AddComponent<ui::RefusedClick>().onRefused =
            Call(h, &ZANMoneyBettingChoose::ShowNeeded, i);
        choose.ChipButton.push_back(&button);
    }
    choose.PlayButton = &ui::CaptionButton(app, d.frame, "PlayButton", "button_green", "PLAY",
                                           kPlay.at, kPlay.size);
    choose.PlayButton->AddListener(Call(h, &ZANMoneyBettingChoose::_PlayButton));

    m.bettingDialog = d.root;
    m.bettingPlayButton = choose.PlayButton;
}

}  // namespace NUX::TARVIO::menu
