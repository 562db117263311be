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

using ui::Px;

// Rows far enough apart for the line under each table.
engine::Vec2 TablePlace(int i) {
    const int row = i / 4;
    const int inRow = row < 2 ? 4 : 3;
    const float x = (static_cast<float>(i % 4) - (static_cast<float>(inRow) - 1) / 2) * 224;
    return Px(x, 140 - static_cast<float>(row) * 134);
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

    ui::Picture(app, d.frame, "Chip", "chip", Px(-420, 226), Px(38, 38));
    choose.ChipHavingText = &ui::Label(app, d.frame, "ChipHavingText", "0", Px(-392, 226), Px(28),
                                       ui::kGold, engine::TextAlign::Left);
    choose.ChipHavingText->fitBox = Px(300, 40);
    choose.NeedsNote = &ui::Label(app, d.frame, "NeedsNote", "", Px(430, 226), Px(22), ui::kGold,
                                  engine::TextAlign::Right, ui::Font::Regular);
    choose.NeedsNote->fitBox = Px(520, 34);

    for (int i = 0; i < ZANMoneyBettingChoose::kTables; ++i) {
        engine::Button& button =
            ui::PictureButton(app, d.frame, ui::Numbered("ChipButton", i, 2),
                              ui::Numbered("table_button_", i, 2), TablePlace(i), Px(200, 110));
        engine::GameObject* b = &button.gameObject();
        // Children: 0 a caption and 2 the stake, both on the picture's strip,
        // and between them 1 the selection mark.
        ui::Label(app, b, "Caption", "STAKE", Px(-78, -30), Px(15), ui::kWhite,
                  engine::TextAlign::Left, ui::Font::Regular);
        engine::Image& mark = ui::Picture(app, b, "Mark", "table_mark", {}, Px(206, 114));
        mark.raycastTarget = false;
        ui::Label(app, b, "Label",
                  ZANScoreHelper::MoneyFormat(choose.Bet[static_cast<std::size_t>(i)]), Px(78, -30),
                  Px(24), ui::kWhite, engine::TextAlign::Right);
        // 3: under the table, what it needs while it is out of reach.
        engine::Text& needs = ui::Label(app, b, "Needs", "", Px(0, -67), Px(17), ui::kNeeds,
                                        engine::TextAlign::Center, ui::Font::Regular);
        needs.raycastTarget = false;
        choose.NeedsText.push_back(&needs);
        button.AddListener(Call(h, &ZANMoneyBettingChoose::ChooseBetButton, i));
        b->AddComponent<ui::RefusedClick>().onRefused =
            Call(h, &ZANMoneyBettingChoose::ShowNeeded, i);
        choose.ChipButton.push_back(&button);
    }
    choose.PlayButton = &ui::CaptionButton(app, d.frame, "PlayButton", "button_green", "PLAY",
                                           Px(0, -250), Px(260, 74));
    choose.PlayButton->AddListener(Call(h, &ZANMoneyBettingChoose::_PlayButton));

    m.bettingDialog = d.root;
    m.bettingPlayButton = choose.PlayButton;
}

}  // namespace NUX::TARVIO::menu
