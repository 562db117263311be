// The arrangement panel of the table scene: thirteen draggable cards in three
// rows, each row's kind and placement mark beside it, the swap and done
// buttons, and the quick-choice column.
#include <string>

#include "game/table/GamePlayScene.h"
#include "game/table/SceneServices.h"
#include "game/table/TableLayout.h"
#include "game/table/ZANGamePlay.h"
#include "game/table/ZANGroupCard.h"
#include "game/ui/Sprites.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO::detail {
namespace {

using engine::App;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using ui::Px;

// The quick-choice column, in design pixels.
constexpr float kQuickX = 398;
constexpr float kQuickTop = 168;
constexpr float kQuickStep = 64;
constexpr float kQuickWidth = 404;
// Row kinds and marks right of the cards.
constexpr float kKindX = 70;
constexpr float kMarkX = 186;

std::string Named(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

void Raise(GameObject& root, int order) {
    for (engine::Graphic* g : root.GetComponentsInChildren<engine::Graphic>(true)) {
        g->order += order;
    }
}

}  // namespace

void BuildArrangementPanel(App& app, GameObject& parent, ZANGamePlay& t) {
    // Without quick choices (the hint setting, a menu choice) the cards and
    // their row kinds sit in the middle of a narrower panel.
    const bool withQuick = GameManager().GetHint();
    const float shift = withQuick ? 0 : 132;
    GameObject& panel = ui::Node(app, &parent, "GroupCardPanel", Px(shift, 0));
    // The table dims behind the panel (the pointer still reaches the corner buttons).
    engine::Image& dim = ui::Picture(app, &panel, "Dim", "backdrop", {}, {40, 24});
    dim.raycastTarget = false;
    dim.order = -1;
    const float width = withQuick ? 1190 : 760;
    const float centre = withQuick ? 20 : -132;
    ui::Picture(app, &panel, "Back", "panel_arrange", Px(centre, 4), Px(width, 548));
    ui::Picture(app, &panel, "Back2", "panel_arrange", Px(centre, 4), Px(width, 548));
    ui::Label(app, &panel, "Title", "Arrange your thirteen cards", Px(-258, 242), Px(22), ui::kGold,
              TextAlign::Center);

    static constexpr const char* kRowNames[3] = {"BACK", "MIDDLE", "FRONT"};
    engine::Image** kinds[3] = {&t.BackRankImage, &t.MiddleRankImage, &t.FrontRankImage};
    engine::Image** marks[3] = {&t.backConfirmImage, &t.middleConfirmImage, &t.frontConfirmImage};
    for (int row = 0; row < 3; ++row) {
        const float y = layout::PanelRow(row).y;
        ui::Label(app, &panel, Named("RowName", row), kRowNames[row], {Px(kKindX), y + Px(34)},
                  Px(16), ui::kGrey, TextAlign::Center, ui::Font::Regular);
        *kinds[row] = &ui::Picture(app, &panel, Named("RankImage", row), "rank_00", {Px(kKindX), y},
                                   Px(180, 42));
        *marks[row] = &ui::Picture(app, &panel, Named("ConfirmImage", row), "confirm_right",
                                   {Px(kMarkX), y}, Px(44, 44));
    }

    t.SwapMidBotButton = &ui::CaptionButton(app, &panel, "SwapMidBotButton", "button_blue",
                                            "Swap Back / Middle", Px(-258, -216), Px(300, 56))
                              .gameObject();
    t.SwapMidBotButton->GetComponent<engine::Button>()->AddListener(
        [&t] { t._SwapMidBotButton(); });
    engine::Button& done = ui::CaptionButton(app, &panel, "GroupCardDoneButton", "button_green",
                                             "Done", Px(kKindX + 58, -216), Px(220, 56));
    done.AddListener([&t] { t._GroupCardDoneButton(); });
    t.groupCardDoneButton = &done.gameObject();

    GameObject& quick = ui::Node(app, &panel, "FastChoosePopup", Px(kQuickX, 0));
    ui::Label(app, &quick, "Title", "Quick choices", Px(0, kQuickTop + 52), Px(22), ui::kGold);
    for (int k = 0; k < 6; ++k) {
        const float y = kQuickTop - static_cast<float>(k) * kQuickStep;
        engine::Button& button =
            ui::CaptionButton(app, &quick, Named("FastChooseButton", k), "button_quick", "",
                              Px(0, y), Px(kQuickWidth, 54));
        engine::Text* caption = ui::CaptionOf(button);
        caption->lineHeight = Px(15);
        caption->font = ui::FontOf(ui::Font::Condensed);
        button.AddListener([&t, k] { t._FastChooseButtonClick(k); });
        t.FastChooseButton[static_cast<std::size_t>(k)] = &button;
        t.FastChooseText[static_cast<std::size_t>(k)] = caption;
    }
    t._FastChoosePopup = &quick;
    Raise(panel, layout::kPanelOrder);

    // The cards go above the panel's own pictures; the dragged one above them all.
    GameObject& cards = ui::Node(app, &parent, "ListCardInPanel", Px(shift, 0));
    for (int p = 0; p < 13; ++p) {
        engine::Image& card =
            ui::Picture(app, &cards, Named("PanelCard", p), ui::CardFaceSprite(1, 0),
                        layout::PanelHome(p), layout::PanelCardSize());
        card.order = layout::kPanelCardOrder + p;
        card.gameObject().AddComponent<ZANGroupCard>();
        t.cardInPanel[static_cast<std::size_t>(p)] = &card;
    }
    t.groupCardPanel = &panel;
    t.listCardinPanel = &cards;
}

}  // namespace NUX::TARVIO::detail
