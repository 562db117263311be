// The arrangement panel of the table scene: thirteen draggable cards in three
// rows, each row's kind and placement mark beside it, the swap and done
// buttons, and the quick-choice column.
#include <string>

#include "engine/runtime/Call.h"
#include "game/table/GamePlayScene.h"
#include "game/table/PanelExpectation.h"
#include "game/table/PanelKeys.h"
#include "game/table/SceneServices.h"
#include "game/table/TableLayout.h"
#include "game/table/ZANGamePlay.h"
#include "game/table/ZANGroupCard.h"
#include "game/ui/Sprites.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO::detail {
namespace {

using engine::App;
using engine::Call;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using ui::Box;
using ui::Line;
using ui::Px;

// Behind the panel: the whole view dimmed, then the panel's picture with
// its wells; each row's kind and placement mark stand right of the row.
constexpr Vec2 kDimSize{40, 24};
constexpr Vec2 kBackSize = Px(panel::kWidth, panel::kHeight);
constexpr Vec2 kRowKindSize = Px(panel::kLabelWidth, panel::kLabelHeight);
constexpr Vec2 kRowMarkSize = Px(panel::kMarkSize, panel::kMarkSize);

// Under the rows, left to right: swap, done, and the expected points box.
constexpr float kButtonsY = -252;
constexpr Box kSwap{Px(-135, kButtonsY), Px(300, 58)};
constexpr Box kDone{Px(240, kButtonsY), Px(240, 58)};
constexpr Vec2 kExpectedAt = Px(500, kButtonsY);
constexpr Vec2 kExpectedRimSize = Px(264, 62);
constexpr Vec2 kExpectedPlateSize = Px(260, 58);
constexpr Line kExpectedCaption{Px(-120, 0), Px(17)};
constexpr Vec2 kExpectedCaptionFit = Px(146, 30);
constexpr Line kExpectedFigure{Px(120, 0), Px(26)};
constexpr Vec2 kExpectedFigureFit = Px(88, 40);

// The quick choices: the picture with its header band and bulb, the title
// in the band, then six buttons down from it, each with its caption and, at
// its right end, its expected points.
constexpr Vec2 kQuickSize = Px(panel::kQuickWidth, panel::kQuickHeight);
constexpr Line kQuickTitle{Px(-194, 190), Px(22)};
constexpr int kQuickChoices = 6;
constexpr float kQuickFirstY = 136, kQuickStep = 62;
constexpr Vec2 kQuickButtonSize = Px(456, 60);
constexpr float kQuickCaptionHeight = Px(15);
constexpr Vec2 kQuickCaptionFit = Px(424, 40);
constexpr Line kQuickExpected{Px(214, 0), Px(18)};
constexpr Vec2 kQuickExpectedFit = Px(64, 30);

// The drag hint on its plate.
constexpr Vec2 kHintPlateSize = Px(450, 42);
constexpr float kHintHeight = Px(22);
constexpr Vec2 kHintFit = Px(430, 36);

}  // namespace

void BuildArrangementPanel(App& app, GameObject& parent, ZANGamePlay& t) {
    const engine::Handle<ZANGamePlay> h(&t);
    // Without quick choices (the hint setting, a menu choice) the panel sits
    // in the middle; with them it moves left to make room.
    const bool withQuick = GameManager().GetHint();
    const Vec2 centre = layout::PanelCentre(withQuick);
    GameObject& panel = ui::Node(app, &parent, "GroupCardPanel", centre);
    // The table dims behind the panel (the corner buttons still take the pointer);
    // the panel pictures themselves are opaque.
    engine::Image& dim = ui::Picture(app, &panel, "Dim", "", {}, kDimSize);
    dim.color = ui::kPanelDim;
    dim.raycastTarget = false;
    dim.order = -1;
    ui::Picture(app, &panel, "Back", "panel_arrange", {}, kBackSize);

    engine::Image** kinds[3] = {&t.BackRankImage, &t.MiddleRankImage, &t.FrontRankImage};
    engine::Image** marks[3] = {&t.backConfirmImage, &t.middleConfirmImage, &t.frontConfirmImage};
    for (int row = 0; row < 3; ++row) {
        const float y = layout::PanelRowY(row);
        *kinds[row] = &ui::Picture(app, &panel, ui::Numbered("RankImage", row), "rank_00",
                                   {layout::kPanelLabelX, y}, kRowKindSize);
        *marks[row] = &ui::Picture(app, &panel, ui::Numbered("ConfirmImage", row), "confirm_right",
                                   {layout::kPanelMarkX, y}, kRowMarkSize);
    }

    t.SwapMidBotButton = &ui::CaptionButton(app, &panel, "SwapMidBotButton", "button_blue",
                                            "Swap Back / Middle", kSwap.at, kSwap.size)
                              .gameObject();
    t.SwapMidBotButton->GetComponent<engine::Button>()->AddListener(
        Call(h, &ZANGamePlay::_SwapMidBotButton));
    engine::Button& done = ui::CaptionButton(app, &panel, "GroupCardDoneButton", "button_green",
                                             "Done", kDone.at, kDone.size);
    done.AddListener(Call(h, &ZANGamePlay::_GroupCardDoneButton));
    t.groupCardDoneButton = &done.gameObject();

    // The current rows' expected points, right of "Done" (shown by the setting).
    PanelExpectation& expectation = panel.AddComponent<PanelExpectation>();
    GameObject& box = ui::Node(app, &panel, "ExpectedPointsBox", kExpectedAt);
    ui::Picture(app, &box, "Rim", "", {}, kExpectedRimSize).color = ui::kGoldRim;
    ui::Picture(app, &box, "Plate", "", {}, kExpectedPlateSize).color = ui::kSolidPlate;
    ui::Label(app, &box, "Caption", "Expected points", kExpectedCaption.at, kExpectedCaption.height,
              ui::kWhite, TextAlign::Left, ui::Font::Regular)
        .fitBox = kExpectedCaptionFit;
    engine::Text& figure = ui::Label(app, &box, "ExpectedPoints", "", kExpectedFigure.at,
                                     kExpectedFigure.height, ui::kGold, TextAlign::Right);
    figure.fitBox = kExpectedFigureFit;
    expectation.box = &box;
    expectation.boxFigure = &figure;
    box.SetActive(false);
    t.expectation = &expectation;

    // Quick choices: a header band with its bulb drawn in, then six buttons.
    GameObject& quick = ui::Node(app, &panel, "FastChoosePopup", {layout::kQuickAreaX, 0});
    ui::Picture(app, &quick, "Back", "panel_quick_choice", {}, kQuickSize);
    ui::Label(app, &quick, "Title", "Quick choices", kQuickTitle.at, kQuickTitle.height, ui::kGold,
              TextAlign::Left);
    for (int k = 0; k < kQuickChoices; ++k) {
        const float y = kQuickFirstY - kQuickStep * static_cast<float>(k);
        engine::Button& button = ui::CaptionButton(app, &quick, ui::Numbered("FastChooseButton", k),
                                                   "button_quick", "", Px(0, y), kQuickButtonSize);
        engine::Text* caption = ui::CaptionOf(button);
        caption->lineHeight = kQuickCaptionHeight;
        caption->font = ui::FontOf(ui::Font::Regular);
        caption->fitBox = kQuickCaptionFit;
        // Its expected points at the right end, while the setting shows them.
        engine::Text& worth =
            ui::Label(app, &button.gameObject(), ui::Numbered("QuickExpected", k), "",
                      kQuickExpected.at, kQuickExpected.height, ui::kGold, TextAlign::Right);
        worth.fitBox = kQuickExpectedFit;
        worth.gameObject().SetActive(false);
        expectation.quickCaption[k] = caption;
        expectation.quickFigure[k] = &worth;
        button.AddListener(Call(h, &ZANGamePlay::_FastChooseButtonClick, k));
        t.FastChooseButton[k] = &button;
        t.FastChooseText[k] = caption;
    }
    t._FastChoosePopup = &quick;

    // Under the panel's buttons, where the player's own seat leaves room.
    GameObject& hint = ui::Node(app, &parent, "DragHint", layout::kDragHintAt);
    ui::Picture(app, &hint, "Plate", "", {}, kHintPlateSize).color = ui::kPlate;
    ui::Label(app, &hint, "DragHintText", "Drag a card onto another to swap them", {}, kHintHeight,
              ui::kGold, TextAlign::Center, ui::Font::Regular)
        .fitBox = kHintFit;
    RaiseOrders(hint, layout::kPanelOrder);
    hint.SetActive(false);
    t.dragHint = &hint;
    RaiseOrders(panel, layout::kPanelOrder);

    // The cards go above the panel's own pictures; the dragged one above them all.
    GameObject& cards = ui::Node(app, &parent, "ListCardInPanel", centre);
    for (int p = 0; p < 13; ++p) {
        engine::Image& card =
            ui::Picture(app, &cards, ui::Numbered("PanelCard", p), ui::CardFaceSprite(1, 0),
                        layout::PanelHome(p), layout::PanelCardSize());
        card.order = layout::kPanelCardOrder + p;
        card.gameObject().AddComponent<ZANGroupCard>();
        t.cardInPanel[p] = &card;
    }
    // Play by keyboard: the focus rim and the picked card's mark over the
    // cards (under a dragged one), shown only while keys are in use.
    const Vec2 card = layout::PanelCardSize();
    // focus_card is a card with 14 px all round.
    const Vec2 rimSize = {card.x * (160.0f + 28) / 160, card.y * (224.0f + 28) / 224};
    engine::Image& rim = ui::Picture(app, &cards, "PanelFocus", "focus_card", {}, rimSize);
    engine::Image& mark = ui::Picture(app, &cards, "PanelPicked", "choice_selected_card", {}, card);
    for (engine::Image* image : {&rim, &mark}) {
        image->raycastTarget = false;
        image->gameObject().SetActive(false);
    }
    mark.order = layout::kPanelCardOrder + 13;
    rim.order = layout::kPanelCardOrder + 14;
    PanelKeys& keys = panel.AddComponent<PanelKeys>();
    keys.table = &t;
    keys.focusRim = &rim;
    keys.pickedMark = &mark;
    t.groupCardPanel = &panel;
    t.listCardinPanel = &cards;
}

}  // namespace NUX::TARVIO::detail
