/*
 * Builds the review dialog once and fills it as the review comes in. Building lays out three
 * columns of thirteen card pictures with a title, a points line and a note, and hands back
 * pointers to the parts that change. Showing then writes one of three states into them: still
 * working, no review, or the finished figures. Each state sets or clears the points and notes of
 * all columns, so nothing stays from an earlier match.
 */
#include "game/table/ReviewDialog.h"

#include <iterator>
#include <vector>

#include "game/logic/ZANSortCard.h"
#include "game/services/ZANScoreHelper.h"
#include "game/table/TableLayout.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO {
namespace {

using engine::TextAlign;
using ui::Px;

// Pixels of the 960 x 600 frame, from its centre.
constexpr float kColumnX[3] = {-300, 0, 300};
constexpr float kTitleY = 196;
// Front, middle and back rows, front on top as at the table.
constexpr float kRowY[3] = {-64, 26, 116};  // by row number: 0 back, 1 middle, 2 front
constexpr float kCardHeight = 84;
constexpr float kCardStep = 27;
// The well is 300 high around y 26, so it reaches from -124 to 176: the title at 196 lies above
// it, the points and the note below.
constexpr float kPointsY = -142;
constexpr float kNoteY = -196;
// A darker well behind each column's cards.
constexpr ui::Box kWell{Px(0, 26), Px(280, 300)};
constexpr float kTitleHeight = Px(26);
constexpr float kPointsHeight = Px(30);
constexpr engine::Vec2 kPointsFit = Px(270, 40);
constexpr float kNoteHeight = Px(19);
constexpr engine::Vec2 kNoteFit = Px(280, 56);  // two lines

constexpr const char* kTitles[3] = {"Your rows", "Best split", "Strong robot"};
constexpr const char* kWorking = "\u2026";

engine::Color PointsColor(std::int32_t points) {
    return points > 0 ? ui::kGold : points < 0 ? ui::kRed : ui::kWhite;
}

// The cards of a row in display order.
std::vector<int> RowCards(const Collection& row, const ZANSortCard& sort) {
    // Sorts a local list, leaving the reviewed row as it is.
    std::vector<int> cards = row.GetCardsIndex();
    sort._SortCard(cards);
    return cards;
}

// Null rows hide all the column's cards, which is how the dialog looks while there is no review to
// show.
void ShowRows(const ReviewDialogWidgets::Column& column, const Stage* rows,
              const std::array<std::string, 52>& faces, const ZANSortCard& sort) {
    const Collection* byRow[3] = {nullptr, nullptr, nullptr};
    if (rows != nullptr) {
        byRow[0] = &rows->back;
        byRow[1] = &rows->middle;
        byRow[2] = &rows->front;
    }
    for (int row = 0; row < 3; ++row) {
        const std::vector<int> cards =
            byRow[row] != nullptr ? RowCards(*byRow[row], sort) : std::vector<int>{};
        for (int k = 0; k < RowSize(row); ++k) {
            engine::Image* image = column.cards[RowFirst(row) + k];
            // The order of the tests matters: the size guards reading cards[k], and the index
            // check guards the lookup in faces below. A row with too few cards leaves its last
            // pictures hidden.
            const bool shown =
                k < static_cast<int>(cards.size()) && NUX::CORE::Card::ValidIndex(cards[k]);
            image->gameObject().SetActive(shown);
            if (shown) {
                image->SetSprite(faces[cards[k]]);
            }
        }
    }
}

void SetText(engine::Text* t, std::string text, engine::Color color) {
    t->text = std::move(text);
    t->color = color;
}

}  // namespace

// Only a gain needs its sign added, as to_string writes the minus itself: 5 gives "+5 points", -1
// gives "-1 point" and 0 gives "0 points".
std::string ReviewPointsText(std::int32_t points) {
    const std::string number = points > 0 ? "+" + std::to_string(points) : std::to_string(points);
    return number + (points == 1 || points == -1 ? " point" : " points");
}

// The points and notes start empty and the cards without a sprite; ShowReview has to run before
// the dialog has anything to say.
ReviewDialogWidgets BuildReviewDialog(engine::App& app, engine::GameObject* parent) {
    ReviewDialogWidgets w;
    w.dialog = ui::BuildDialog(app, parent, "ReviewDialog", "Review", ui::DialogSize::Large);
    const engine::Vec2 card = {Px(kCardHeight) * layout::kCardAspect, Px(kCardHeight)};
    for (int c = 0; c < static_cast<int>(std::size(kTitles)); ++c) {
        ReviewDialogWidgets::Column& column = w.columns[c];
        engine::GameObject& node =
            ui::Node(app, w.dialog.frame, ui::Numbered("ReviewColumn", c), Px(kColumnX[c], 0));
        ui::Picture(app, &node, "Well", "", kWell.at, kWell.size).color = ui::kWell;
        column.title =
            &ui::Label(app, &node, "Title", kTitles[c], Px(0, kTitleY), kTitleHeight, ui::kGold);
        for (int row = 0; row < 3; ++row) {
            const int count = RowSize(row);
            // Centres the row on its column: five cards start at -4 * 27 / 2 = -54 and end at 54,
            // three run from -27 to 27.
            const float first = -static_cast<float>(count - 1) * kCardStep / 2;
            for (int k = 0; k < count; ++k) {
                engine::Image& image =
                    ui::Picture(app, &node, ui::Numbered("ReviewCard", RowFirst(row) + k, 2), "",
                                Px(first + static_cast<float>(k) * kCardStep, kRowY[row]), card);
                image.raycastTarget = false;
                // Stored by position 0 to 12, back row first, which is how ShowRows finds the
                // pictures again.
                column.cards[RowFirst(row) + k] = &image;
            }
        }
        column.points = &ui::Label(app, &node, ui::Numbered("ReviewPoints", c), "", Px(0, kPointsY),
                                   kPointsHeight, ui::kGold);
        column.points->fitBox = kPointsFit;
        column.note = &ui::Label(app, &node, ui::Numbered("ReviewNote", c), "", Px(0, kNoteY),
                                 kNoteHeight, ui::kGrey, TextAlign::Center, ui::Font::Regular);
        column.note->fitBox = kNoteFit;
    }
    return w;
}

void ShowReview(const ReviewDialogWidgets& w, const MatchReview* review,
                const std::array<std::string, 52>& faces, const ZANSortCard& sort) {
    // A null review means that it is still being worked out; one with an error means that there
    // will be none.
    const bool ready = review != nullptr && review->error.empty();
    const Stage* rows[3] = {nullptr, nullptr, nullptr};
    // The points are read only when ready, since the review may be null here.
    const std::int32_t points[3] = {ready ? review->playerPoints : 0,
                                    ready ? review->bestPoints : 0,
                                    ready ? review->strongPoints : 0};
    if (ready) {
        rows[0] = &review->playerRows;
        rows[1] = &review->best;
        rows[2] = &review->strongRows;
    }
    for (std::size_t c = 0; c < 3; ++c) {
        const ReviewDialogWidgets::Column& column = w.columns[c];
        ShowRows(column, rows[c], faces, sort);
        if (!ready) {
            // While working, all three columns show the ellipsis. After an error they are emptied,
            // and the middle one gets its message below.
            SetText(column.points, review == nullptr ? kWorking : "", ui::kGrey);
            column.note->text.clear();
        } else {
            SetText(column.points, ReviewPointsText(points[c]), PointsColor(points[c]));
        }
    }
    if (!ready) {
        if (review != nullptr) {
            SetText(w.columns[1].points, "No review", ui::kGrey);
        }
        return;
    }
    // With 12 points for the best split and 5 for the player's, the note reads "Points left: 7". A
    // gap of 0 means that the player's rows scored as much as the best, even if the cards lie
    // differently.
    const std::int32_t gap = review->bestPoints - review->playerPoints;
    w.columns[0].note->text = gap <= 0 ? "The best split!" : "Points left: " + std::to_string(gap);
    w.columns[0].note->color = gap <= 0 ? ui::kGold : ui::kGrey;
    // Counts splits that beat the player's rows, not ties, out of all the splits the search
    // reports.
    w.columns[1].note->text = review->betterSplits == 0
                                  ? "No split would have scored more"
                                  : ZANScoreHelper::FormatMoneyMenu(review->betterSplits) + " of " +
                                        ZANScoreHelper::FormatMoneyMenu(review->splits) +
                                        " splits\nwould have scored more";
    w.columns[1].note->color = ui::kGrey;
    w.columns[2].note->text = "Its choice before the showdown";
    w.columns[2].note->color = ui::kGrey;
}

}  // namespace NUX::TARVIO
