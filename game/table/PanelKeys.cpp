/*
 * Drives the arrangement panel from key presses. Two positions hold the state: the focused card
 * and the picked card, each -1 when there is none. Key presses change them or press one of the
 * table's buttons, and the frame update then places the two marks to match. The app's keyboard
 * focus decides who owns Enter and Space: while it rests on a button, both keys are left to that
 * button.
 */
#include "game/table/PanelKeys.h"

#include "engine/runtime/App.h"
#include "engine/runtime/Button.h"
#include "game/table/TableLayout.h"
#include "game/table/ZANGamePlay.h"

namespace NUX::TARVIO {

namespace {

using engine::Key;

// Columns as the panel shows them: the front row takes the middle three.
int ColumnOf(int position) {
    // Position 10, the first front card, gives 10 - 10 + 1 = column 1, so it lines up with the
    // second card of the rows below.
    const int row = RowOf(position);
    return position - RowFirst(row) + (row == kRowFront ? 1 : 0);
}

int PositionAt(int row, int column) {
    // Clamps the column to what the row has. The front row covers columns 1 to 3, so column 4
    // becomes 3 and leads to position 12.
    const int first = row == kRowFront ? 1 : 0;
    const int last = first + RowSize(row) - 1;
    const int c = column < first ? first : column > last ? last : column;
    return RowFirst(row) + c - first;
}

// Shows `image` over the panel card at `position`, or hides it for -1.
void Place(engine::Image* image, const ZANGamePlay& table, int position) {
    if (image == nullptr) {
        return;
    }
    engine::GameObject& o = image->gameObject();
    const engine::Image* card = position >= 0 ? table.cardInPanel[position] : nullptr;
    if (card == nullptr) {
        if (o.activeSelf()) {
            o.SetActive(false);
        }
        return;
    }
    // Written only on a change: a resting panel changes nothing on screen.
    const engine::Vec3 at = card->gameObject().WorldPosition();
    const engine::Vec3 now = o.WorldPosition();
    // Only x and y follow the card; the mark keeps its own z.
    if (now.x != at.x || now.y != at.y) {
        o.SetWorldPosition({at.x, at.y, now.z});
    }
    if (!o.activeSelf()) {
        o.SetActive(true);
    }
}

}  // namespace

// Up adds to the row number because the front row, shown on top, is row 2. Clamping means that Up
// and Down need not undo each other: from position 5 Up leads to 10, and Down from there leads to
// 6.
int PanelNeighbour(int position, Key key) {
    if (position < 0 || position >= 13) {
        return position;
    }
    const int row = RowOf(position);
    const int column = ColumnOf(position);
    switch (key) {
        case Key::Left:
            return PositionAt(row, column - 1);
        case Key::Right:
            return PositionAt(row, column + 1);
        case Key::Up:
            return row == 2 ? position : PositionAt(row + 1, column);
        case Key::Down:
            return row == 0 ? position : PositionAt(row - 1, column);
        default:
            return position;
    }
}

void PanelKeys::OnEnable() {
    // Only the pick is forgotten; focus_ keeps its place for the next time the panel is used.
    picked_ = -1;
}

bool PanelKeys::ButtonFocused() const {
    const engine::KeyboardFocus& f = app().focus();
    return f.shown() && f.focused(app()) != nullptr;
}

// The result goes back through OnKey as whether the key was used, so a key whose button is hidden
// or disabled counts as not handled.
bool PanelKeys::Press(engine::GameObject* button) {
    engine::Button* b = button != nullptr ? button->GetComponent<engine::Button>() : nullptr;
    if (b == nullptr || !b->isActiveAndEnabled() || !b->interactable()) {
        return false;
    }
    b->Invoke();
    return true;
}

bool PanelKeys::Move(Key key) {
    // Must be read before Clear(), since it asks about the very focus that is being cleared. The
    // arrow moves only if the cards' focus was already showing; otherwise it just brings the focus
    // back where it was, or to the first front card.
    const bool wasShown = app().focus().shown() && !ButtonFocused() && focus_ >= 0;
    app().focus().Clear();
    if (focus_ < 0) {
        focus_ = kFirstFocus;
    } else if (wasShown) {
        focus_ = PanelNeighbour(focus_, key);
    }
    return true;
}

void PanelKeys::PickOrSwap() {
    if (focus_ < 0 || !app().focus().shown()) {
        focus_ = focus_ < 0 ? kFirstFocus : focus_;  // only shows where the focus is
        return;
    }
    // First press picks, a second on the same card lets go, and one on another card swaps. After a
    // swap the pick is cleared, so the next press starts afresh.
    if (picked_ < 0) {
        picked_ = focus_;
    } else if (picked_ == focus_) {
        picked_ = -1;
    } else {
        if (table != nullptr) {
            table->SwapPanelCards(picked_, focus_);
        }
        picked_ = -1;
    }
}

bool PanelKeys::OnKey(const engine::KeyPress& press) {
    switch (press.key) {
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
            return Move(press.key);
        case Key::Space:
            if (ButtonFocused()) {
                return false;
            }
            PickOrSwap();
            return true;
        case Key::Enter:
            if (ButtonFocused() || table == nullptr) {
                return false;
            }
            return Press(table->groupCardDoneButton);
        case Key::S:
            return table != nullptr && Press(table->SwapMidBotButton);
        case Key::Digit1:
        case Key::Digit2:
        case Key::Digit3:
        case Key::Digit4:
        case Key::Digit5:
        case Key::Digit6: {
            // Counts on Digit1 to Digit6 having consecutive values: Digit3 gives index 2.
            const int k = static_cast<int>(press.key) - static_cast<int>(Key::Digit1);
            engine::Button* b = table != nullptr ? table->FastChooseButton[k] : nullptr;
            return b != nullptr && Press(&b->gameObject());
        }
        case Key::Tab:
            return false;
    }
    return false;
}

void PanelKeys::Update() {
    if (table == nullptr) {
        return;
    }
    const engine::KeyboardFocus& f = app().focus();
    if (!f.shown()) {
        picked_ = -1;  // the pointer took over
    }
    // Keys in use with no button focused means that the focus is on the cards, so the rim gives
    // way while a button has it.
    const bool cardsFocused = f.shown() && f.focused(app()) == nullptr;
    Place(focusRim, *table, cardsFocused ? focus_ : -1);
    Place(pickedMark, *table, picked_);
}

}  // namespace NUX::TARVIO
