#pragma once

#include <array>
#include <string>

#include "engine/runtime/App.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Text.h"
#include "game/logic/SeatsAndRows.h"
#include "game/table/MatchReview.h"
#include "game/ui/Dialog.h"

namespace NUX::TARVIO {

class ZANSortCard;

// The "Review" of a settled match, in the shared dialog look: three columns,
// the player's rows, the best split and the strong robot's choice, each as
// three rows of card pictures (front on top, as at the table) with its points
// and a line under them. Built hidden; the table shows it, fills it with
// ShowReview and closes it with its close button or the back key.
struct ReviewDialogWidgets {
    struct Column {
        engine::Text* title = nullptr;
        IntArray<engine::Image*, 13> cards{};  // back 0-4, middle 5-9, front 10-12
        engine::Text* points = nullptr;
        engine::Text* note = nullptr;
    };
    ui::Dialog dialog;
    IntArray<Column, 3> columns{};  // 0 the player's, 1 the best split, 2 the strong robot's
};

// Builds the hidden dialog "ReviewDialog" (close button ReviewDialogClose;
// texts ReviewPoints0..2 and ReviewNote0..2) under `parent`.
ReviewDialogWidgets BuildReviewDialog(engine::App& app, engine::GameObject* parent);

// Fills the dialog: a review, or, while it is being worked out (null), "…"
// in each column's place. `faces` names the picture of each card; the rows
// are shown in display order.
void ShowReview(const ReviewDialogWidgets& w, const MatchReview* review,
                const std::array<std::string, 52>& faces, const ZANSortCard& sort);

// "+4 points", "-1 point", "0 points".
std::string ReviewPointsText(std::int32_t points);

}  // namespace NUX::TARVIO
