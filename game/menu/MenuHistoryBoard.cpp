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
using ui::Box;
using ui::Line;
using ui::Px;

// Above the seats: the match's date at the left, the page in the middle,
// its time at the right.
constexpr Line kDate{Px(-380, 222), Px(24)};
constexpr Line kPage{Px(0, 222), Px(22)};
constexpr Line kTime{Px(380, 222), Px(24)};

// The four seats' panels, the player's on top, thirteen cards on each.
constexpr float kFirstSeatY = 150;
constexpr float kSeatStep = 116;

// The seat panel picture, 760 x 104: an avatar well, name and balance lines,
// then wells for the back, middle and front rows, left to right, each card
// 40 x 56 and 24 px to the right of the one before.
constexpr float kSeatWidth = 760, kSeatHeight = 104;
constexpr float kRowStart[3] = {330, 486, 642};  // left end of each row's first card
constexpr float kCardStep = 24;
constexpr engine::Vec2 kCardSize = Px(40, 56);
// On a seat's panel: the avatar in its well, the name over the balance.
constexpr Box kAvatar{Px(-328, 0), Px(60, 60)};
constexpr Line kName{Px(-264, 20), Px(20)};
constexpr engine::Vec2 kNameFit = Px(190, 28);
constexpr Line kBalance{Px(-242, -20), Px(20)};
constexpr engine::Vec2 kBalanceFit = Px(170, 28);

// In the seats' place while there is no match to show.
constexpr Line kNoMatches{Px(0, 0), Px(30)};
constexpr float kNoMatchesWidth = Px(700);
// Paging, beside the seats.
constexpr Box kPrevious{Px(-428, -24), Px(56, 56)};
constexpr Box kNext{Px(428, -24), Px(56, 56)};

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

    m._DateInHistory = &ui::Label(app, d.frame, "_DateInHistory", "", kDate.at, kDate.height,
                                  ui::kGold, TextAlign::Left);
    m.pageInHistory = &ui::Label(app, d.frame, "PageInHistory", "", kPage.at, kPage.height);
    m._TimeInHistory = &ui::Label(app, d.frame, "_TimeInHistory", "", kTime.at, kTime.height,
                                  ui::kGold, TextAlign::Right);

    for (int s = 0; s < kSeats; ++s) {
        engine::Image& panel = ui::Picture(
            app, d.frame, "_BoardPlayerInHistory" + std::to_string(s),
            s == 0 ? "panel_history_player" : "panel_history_robot",
            Px(0, kFirstSeatY - static_cast<float>(s) * kSeatStep), Px(kSeatWidth, kSeatHeight));
        // The seat's texts and cards hang under its panel: hiding it hides them.
        engine::GameObject* p = &panel.gameObject();
        m._BoardPlayerInHistory[s] = p;
        m._AvatarInHistory[s] =
            &ui::Picture(app, p, "_AvatarInHistory", ui::AvatarSprite(0), kAvatar.at, kAvatar.size);
        m._NameInHistory[s] = &ui::Label(app, p, "_NameInHistory", "", kName.at, kName.height,
                                         ui::kWhite, TextAlign::Left);
        m._NameInHistory[s]->fitBox = kNameFit;
        m._ChipHaveInHistory[s] = &ui::Label(app, p, "_ChipHaveInHistory", "", kBalance.at,
                                             kBalance.height, ui::kGold, TextAlign::Left);
        m._ChipHaveInHistory[s]->fitBox = kBalanceFit;
    }
    m._CardShowInHistory.clear();
    for (int i = 0; i < kSeats * kHandCards; ++i) {
        engine::GameObject* seatPanel = m._BoardPlayerInHistory[i / kHandCards];
        m._CardShowInHistory.push_back(&ui::Picture(app, seatPanel, "Card" + std::to_string(i),
                                                    ui::CardFaceSprite(0, i),
                                                    CardPlace(i % kHandCards), kCardSize));
    }

    engine::Text& notice =
        ui::Label(app, d.frame, "_NotifyInHistory",
                  "No finished matches yet.\nPlay a match and it shows here.", kNoMatches.at,
                  kNoMatches.height, ui::kWhite, TextAlign::Center);
    notice.maxWidth = kNoMatchesWidth;
    m._NotifyInHistory = &notice.gameObject();
    notice.gameObject().SetActive(false);

    m._PreviousButtonInHistory = &ui::PictureButton(
        app, d.frame, "_PreviousButtonInHistory", "button_previous", kPrevious.at, kPrevious.size);
    m._NextButtonInHistory = &ui::PictureButton(app, d.frame, "_NextButtonInHistory", "button_next",
                                                kNext.at, kNext.size);
    m._PreviousButtonInHistory->AddListener(Call(h, &ZANMainMenu::_HistoryPreviousButtonClick));
    m._NextButtonInHistory->AddListener(Call(h, &ZANMainMenu::_HistoryNextButtonClick));
}

}  // namespace NUX::TARVIO::menu
