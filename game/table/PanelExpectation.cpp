/*
 * Keeps the panel's expected-points figures in step with the rows on show. Two background queries
 * feed one store of figures keyed by rows: one covers the quick choices together, the other the
 * player's current rows. Opening, changing rows or flipping the setting drops what is no longer
 * wanted, starts what is missing and redraws from the store. The frame update moves finished
 * results into the store, so the drawing code never touches a query.
 */
#include "game/table/PanelExpectation.h"

#include <algorithm>

#include "engine/runtime/App.h"
#include "game/state/ZANGameManager.h"
#include "game/table/ShowdownTexts.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO {
namespace {

using Analysis::PointsEstimate;
using Analysis::PointsQuery;

// Figures worked out per deal that are kept; rows beyond are worked out again.
constexpr std::size_t kKeptFigures = 64;
// A quick choice's caption: across the button alone, or beside its figure.
constexpr engine::Vec2 kCaptionBox = ui::Px(424, 40);
// The narrower box keeps the caption's left edge almost in place: centred at -34 and 352 wide it
// runs from -210 to 142, against -212 to 212 for the full box. The space gained on the right is
// for the figure.
constexpr engine::Vec2 kCaptionBesideFigure = ui::Px(352, 40);
constexpr float kCaptionBesideFigureX = ui::Px(-34);
// Said while a figure is being worked out.
constexpr const char* kWorking = "\u2026";

// The three masks stand for an arrangement wherever rows are compared or looked up.
std::array<std::uint64_t, 3> MasksOf(const Stage& rows) {
    return {rows.back.Mask(), rows.middle.Mask(), rows.front.Mask()};
}

// Tells three states apart: a null pointer means the figure is still being worked out, an empty
// optional means there is no estimate for these rows, and a value is shown in red below zero and
// in gold from zero up.
void ShowFigure(engine::Text* text, const std::optional<double>* figure) {
    if (text == nullptr) {
        return;
    }
    if (figure == nullptr) {
        text->text = kWorking;
        text->color = ui::kGrey;
    } else if (!figure->has_value()) {
        text->text.clear();  // rows the estimate refused: nothing to say
    } else {
        text->text = ShowdownTexts::ExpectedPointsText(**figure);
        text->color = **figure < 0 ? ui::kRed : ui::kGold;
    }
}

}  // namespace

void PanelExpectation::Open(const Hand& hand, const Stage& rows) {
    // Figures hold only for one set of cards and one seed. Opening again on the same deal keeps
    // them, so known rows show at once.
    if (hand.cards != hand_.cards || hand.seed != hand_.seed) {
        Drop(quickQuery_);
        Drop(rowsQuery_);
        known_.clear();
    }
    hand_ = hand;
    open_ = true;
    // Comes last because it starts queries from hand_ and does nothing until open_ is set.
    RowsChanged(rows);
}

void PanelExpectation::RowsChanged(const Stage& rows) {
    rows_ = rows;
    if (!open_) {
        return;
    }
    // rows_ already holds the new rows here, so the running query is judged by queried_, the rows
    // it was started for. A query for the same rows goes on running.
    if (rowsQuery_ && MasksOf(queried_) != MasksOf(rows)) {
        Drop(rowsQuery_);
    }
    StartWanted();
    Show();
}

void PanelExpectation::Close() {
    open_ = false;
    Drop(quickQuery_);
    Drop(rowsQuery_);
    Show();
}

void PanelExpectation::Refresh() {
    if (!On()) {
        Drop(quickQuery_);
        Drop(rowsQuery_);
    } else {
        StartWanted();
    }
    Show();
}

bool PanelExpectation::On() const {
    return open_ && GameManager().GetShowExpectedPoints();
}

// The pointer leads into known_, so it must not be kept across a call to Remember, which can erase
// or move the entries.
const PanelExpectation::Known* PanelExpectation::Find(const Stage& rows) const {
    const auto masks = MasksOf(rows);
    for (const Known& k : known_) {
        if (k.rows == masks) {
            return &k;
        }
    }
    return nullptr;
}

void PanelExpectation::Remember(const Stage& rows, const PointsEstimate* estimate) {
    if (Find(rows) != nullptr) {
        return;
    }
    // The oldest figure makes room: with 64 kept, the next one pushes out the first in the list.
    if (known_.size() >= kKeptFigures) {
        known_.erase(known_.begin());
    }
    Known k;
    k.rows = MasksOf(rows);
    // Without an estimate the entry is still stored, with no mean. Find then succeeds, so the same
    // rows are not asked for again.
    if (estimate != nullptr) {
        k.mean = estimate->mean;
    }
    known_.push_back(k);
}

std::unique_ptr<PointsQuery> PanelExpectation::Query(const std::vector<Stage>& arrangements) const {
    Analysis::PointsRequest r;
    r.seat = 0;
    r.known[0] = hand_.cards;
    r.arrangements = arrangements;
    r.robotPresent = hand_.robotPresent;
    r.deals = deals;
    r.seed = hand_.seed;
    return std::make_unique<PointsQuery>(AnalysisPool(), std::move(r));
}

void PanelExpectation::StartWanted() {
    if (!On()) {
        return;
    }
    // One missing figure is enough to ask for the whole list again. Results are matched to
    // quickChoices by index, so the query must cover the list in its own order.
    if (!quickQuery_ && hand_.quickShown) {
        const bool missing = std::any_of(hand_.quickChoices.begin(), hand_.quickChoices.end(),
                                         [this](const Stage& s) { return Find(s) == nullptr; });
        if (missing) {
            // Asked for all of them together: one set of deals, shared.
            quickQuery_ = Query(hand_.quickChoices);
            quickGate_ = FrameGate(app());
        }
    }
    if (!rowsQuery_ && Find(rows_) == nullptr) {
        // Noted before the query starts, because its result is filed under these rows.
        queried_ = rows_;
        rowsQuery_ = Query({rows_});
        rowsGate_ = FrameGate(app());
    }
}

void PanelExpectation::Drop(std::unique_ptr<PointsQuery>& query) {
    if (query) {
        ++dropped;
        Retire(std::move(query));
    }
}

void PanelExpectation::Update() {
    // A null query is never ready, and the gate is not asked about it. Otherwise the gate decides
    // when the frame may read the results, with a way to poll and a way to wait.
    const auto ready = [this](const std::unique_ptr<PointsQuery>& q, const FrameGate& gate) {
        PointsQuery* query = q.get();
        return query != nullptr &&
               gate.Ready(
                   app(), [query] { return query->Done(); }, [query] { query->Wait(); });
    };
    bool changed = false;
    if (ready(quickQuery_, quickGate_)) {
        const std::vector<PointsEstimate>& results = quickQuery_->Results();
        for (std::size_t k = 0; k < hand_.quickChoices.size(); ++k) {
            // A choice past the end of the results is stored without a mean, so its button stays
            // blank rather than saying it is working.
            Remember(hand_.quickChoices[k], k < results.size() ? &results[k] : nullptr);
        }
        quickQuery_.reset();
        changed = true;
    }
    if (ready(rowsQuery_, rowsGate_)) {
        const std::vector<PointsEstimate>& results = rowsQuery_->Results();
        Remember(queried_, results.empty() ? nullptr : &results[0]);
        rowsQuery_.reset();
        changed = true;
    }
    if (changed) {
        // Storing results may have pushed out a figure that is still wanted, so the store is
        // checked again before drawing.
        StartWanted();
        Show();
    }
    if (Working()) {
        app().WakeWithin(0);  // polled every frame while a figure is on its way
    }
}

void PanelExpectation::OnDestroy() {
    Drop(quickQuery_);
    Drop(rowsQuery_);
}

void PanelExpectation::Show() {
    const bool on = On();
    const bool quick = on && hand_.quickShown;
    // Runs over all the buttons, not just the choices in hand, so that a figure left from a longer
    // list is hidden and the captions return to full width when figures are off.
    for (std::size_t k = 0; k < quickFigure.size(); ++k) {
        if (engine::Text* caption = quickCaption[k]) {
            caption->gameObject().localPosition.x = quick ? kCaptionBesideFigureX : 0;
            caption->fitBox = quick ? kCaptionBesideFigure : kCaptionBox;
        }
        engine::Text* figure = quickFigure[k];
        if (figure == nullptr) {
            continue;
        }
        const bool shown = quick && k < hand_.quickChoices.size();
        figure->gameObject().SetActive(shown);
        if (shown) {
            const Known* known = Find(hand_.quickChoices[k]);
            ShowFigure(figure, known != nullptr ? &known->mean : nullptr);
        }
    }
    ui::SetShown(box, on);
    if (on) {
        const Known* known = Find(rows_);
        ShowFigure(boxFigure, known != nullptr ? &known->mean : nullptr);
    }
}

}  // namespace NUX::TARVIO
