// The history board: the four seats of a finished match, one line each
// (avatar, name, balance and the thirteen cards as arranged), its date and
// time, and paging.

#include <string>

#include "game/logic/SeatsAndRows.h"
#include "game/menu/MenuBuild.h"
#include "game/ui/Dialog.h"
#include "game/ui/Sprites.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO::menu {
namespace {

using engine::TextAlign;
using ui::Px;

// The seat panel picture, 760 x 104: an avatar well, name and balance lines,
// then wells for the back, middle and front rows, left to right, each card
// 40 x 56 and 24 px to the right of the one before.
constexpr float kSeatWidth = 760, kSeatHeight = 104;
constexpr float kRowStart[3] = {330, 486, 642};  // left end of each row's first card
constexpr float kCardStep = 24;

// Where card `offset` (0-4 back, 5-9 middle, 10-12 front) of a seat lies on
// its panel, from the panel's centre.
engine::Vec2 CardPlace(int offset) {
    const int row = RowOf(offset);
    const float left = kRowStart[row] + 20 + static_cast<float>(offset - RowFirst(row)) * kCardStep;
    return Px(left - kSeatWidth / 2, 0);
}

}  // namespace

void BuildHistoryBoard(engine::App& app, engine::GameObject* parent, ZANMainMenu& m) {
    engine::Handle<ZANMainMenu> h(&m);
    ui::Dialog d = ui::BuildDialog(app, parent, "_HistoryBoard", "History", ui::DialogSize::Large);
    m._HistoryBoard = d.root;
    d.close->AddListener(Call(h, &ZANMainMenu::_HistoryExitButtonClick));

    m._DateInHistory = &ui::Label(app, d.frame, "_DateInHistory", "", Px(-380, 222), Px(24),
                                  ui::kGold, TextAlign::Left);
    m.pageInHistory = &ui::Label(app, d.frame, "PageInHistory", "", Px(0, 222), Px(22));
    m._TimeInHistory = &ui::Label(app, d.frame, "_TimeInHistory", "", Px(380, 222), Px(24),
                                  ui::kGold, TextAlign::Right);

    for (int s = 0; s < kSeats; ++s) {
        engine::Image& panel =
            ui::Picture(app, d.frame, "_BoardPlayerInHistory" + std::to_string(s),
                        s == 0 ? "panel_history_player" : "panel_history_robot",
                        Px(0, 150 - static_cast<float>(s) * 116), Px(kSeatWidth, kSeatHeight));
        // The seat's texts and cards hang under its panel: hiding it hides them.
        engine::GameObject* p = &panel.gameObject();
        m._BoardPlayerInHistory[s] = p;
        m._AvatarInHistory[s] =
            &ui::Picture(app, p, "_AvatarInHistory", ui::AvatarSprite(0), Px(-328, 0), Px(60, 60));
        m._NameInHistory[s] = &ui::Label(app, p, "_NameInHistory", "", Px(-264, 20), Px(20),
                                         ui::kWhite, TextAlign::Left);
        m._NameInHistory[s]->fitBox = Px(190, 28);
        m._ChipHaveInHistory[s] = &ui::Label(app, p, "_ChipHaveInHistory", "", Px(-242, -20),
                                             Px(20), ui::kGold, TextAlign::Left);
        m._ChipHaveInHistory[s]->fitBox = Px(170, 28);
    }
    m._CardShowInHistory.clear();
    for (int i = 0; i < 52; ++i) {
        engine::GameObject* seatPanel = m._BoardPlayerInHistory[i / kHandCards];
        m._CardShowInHistory.push_back(&ui::Picture(app, seatPanel, "Card" + std::to_string(i),
                                                    ui::CardFaceSprite(0, i), CardPlace(i % 13),
                                                    Px(40, 56)));
    }

    engine::Text& notice = ui::Label(app, d.frame, "_NotifyInHistory",
                                     "No finished matches yet.\nPlay a match and it shows here.",
                                     Px(0, 0), Px(30), ui::kWhite, TextAlign::Center);
    notice.maxWidth = Px(700);
    m._NotifyInHistory = &notice.gameObject();
    notice.gameObject().SetActive(false);

    m._PreviousButtonInHistory = &ui::PictureButton(app, d.frame, "_PreviousButtonInHistory",
                                                    "button_previous", Px(-428, -24), Px(56, 56));
    m._NextButtonInHistory = &ui::PictureButton(app, d.frame, "_NextButtonInHistory", "button_next",
                                                Px(428, -24), Px(56, 56));
    m._PreviousButtonInHistory->AddListener(Call(h, &ZANMainMenu::_HistoryPreviousButtonClick));
    m._NextButtonInHistory->AddListener(Call(h, &ZANMainMenu::_HistoryNextButtonClick));
}

}  // namespace NUX::TARVIO::menu
