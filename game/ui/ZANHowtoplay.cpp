/*
 * Runs the how-to-play help, a dialog of pages that stops the game's clock while it is open.
 * BuildHowToPlay makes the hidden dialog and connects its buttons. ShowblnHowToPlay freezes time
 * and starts at the first page; each press of the page button goes through HideblnHowToPlay, which
 * turns the page or, after the last one, closes the dialog. The close button and the panel's back
 * action leave early through ExitHowToPlay. Both ways out must set the time scale back to 1.
 */
#include "game/ui/ZANHowtoplay.h"

#include <string>

#include "engine/runtime/Button.h"
#include "engine/runtime/Call.h"
#include "engine/runtime/Panel.h"
#include "game/services/ZANSoundManager.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO {
namespace {

using ui::Box;
using ui::Px;

// Darker than a dialog's: the pages and their button cover most of the view.
constexpr engine::Vec2 kBackdropSize{40, 24};
// The pages at the pictures' own size (their text is drawn for 1280x720),
// a little above the middle; each leaves its bottom band for the page
// button and the page number.
constexpr float kPageY = 14;
// Half of the page height below, 560; the button, number and close positions are measured from the
// page's edges with it, so the two must change together.
constexpr float kPageHalfHeight = 280;
constexpr engine::Vec2 kPageSize = Px(900, 560);
// Centred at y -210, 56 pixels above the page's bottom edge at -266.
constexpr Box kNext{Px(0, kPageY - kPageHalfHeight + 56), Px(240, 66)};
// In the page's own bottom right corner.
constexpr engine::Vec2 kPageNumberAt = Px(410, kPageY - kPageHalfHeight + 40);
constexpr float kPageNumberHeight = Px(22);
// On the page's top right corner.
constexpr Box kClose{Px(420, kPageY + kPageHalfHeight - 22), Px(60, 60)};

// One help page: its object name and its picture. The order in kPages is the reading order.
struct Page {
    const char* name;
    const char* sprite;
};
constexpr Page kPages[] = {
    {"HowToPlayGuide", "help_howtoplay"},
    {"HowToPlayShowdown", "help_showdown"},
    {"HowToPlayScoring", "help_scoring"},
};

}  // namespace

void ZANHowtoplay::Show(engine::GameObject* o, bool on) {
    if (o != nullptr) {
        o->SetActive(on);
    }
}

// A page number past the end does nothing, so callers need not check the range.
void ZANHowtoplay::ShowPage(std::size_t page, bool on) {
    if (page < howtoplay.size()) {
        Show(howtoplay[page], on);
    }
}

// Takes a page counted from 0 and shows it from 1: of three pages, page 1 reads "NEXT" and "2 /
// 3", page 2 "GOT IT" and "3 / 3".
void ZANHowtoplay::Describe(int page) {
    const int pages = static_cast<int>(howtoplay.size());
    if (pageCaption != nullptr) {
        pageCaption->text = page + 1 < pages ? "NEXT" : "GOT IT";
    }
    if (pageNumber != nullptr) {
        pageNumber->text = std::to_string(page + 1) + " / " + std::to_string(pages);
    }
}

void ZANHowtoplay::ShowblnHowToPlay() {
    PlayEffect(SoundClips::kClick);
    // The press count, page_ and _FlagCheckShow are all reset here, so a help that was closed
    // midway opens at the first page again.
    _CountHowToPlayExit = 0;
    app().SetTimeScale(0);
    OpenHelpDialog();
    Openbackgroundblack();
    OpenblnHowToPlay();
    // Every page is set, not just the first, because an earlier showing may have ended on another
    // and the builder hides none of them.
    for (std::size_t p = 0; p < howtoplay.size(); ++p) {
        ShowPage(p, p == 0);
    }
    page_ = 0;
    _FlagCheckShow = false;
    Describe(0);
}

// With ScoringPage() at 2, the first two presses show pages 1 and 2, and reaching page 2 sets
// _FlagCheckShow. The third press makes the count 3, which restarts the clock, and the flag makes
// it close instead of turning the page.
void ZANHowtoplay::HideblnHowToPlay() {
    PlayEffect(SoundClips::kClick);
    _CountHowToPlayExit += 1;
    // The press that leaves the last page starts the clock again.
    if (_CountHowToPlayExit > static_cast<int>(ScoringPage())) {
        app().SetTimeScale(1);
    }
    if (_FlagCheckShow) {
        _FlagCheckShow = false;
        Close();
        return;
    }
    ShowPage(static_cast<std::size_t>(page_), false);
    page_ += 1;
    ShowPage(static_cast<std::size_t>(page_), true);
    // Set on arrival at the last page, so that the next press closes.
    _FlagCheckShow = static_cast<std::size_t>(page_) == ScoringPage();
    Describe(page_);
}

void ZANHowtoplay::ExitHowToPlay() {
    PlayEffect(SoundClips::kClick);
    _FlagCheckShow = false;
    Close();
    // Closing early must not leave the game frozen.
    app().SetTimeScale(1);
}

// Closes in the reverse order of the opening calls in ShowblnHowToPlay.
void ZANHowtoplay::Close() {
    CloseblnHowToPlay();
    Closebackgroundblack();
    CloseHelpDialog();
}

// The component sits on the holder, outside HelpDialog, so hiding the dialog leaves the
// component's own object active.
ZANHowtoplay& BuildHowToPlay(engine::App& app, engine::GameObject* parent) {
    engine::GameObject& holder = ui::Node(app, parent, "Howtoplay");
    ZANHowtoplay& help = holder.AddComponent<ZANHowtoplay>();

    help.HelpDialog = &ui::Node(app, &holder, "HelpDialog");
    // Modal; the backdrop below does the dimming.
    engine::Panel& panel = help.HelpDialog->AddComponent<engine::Panel>();
    // Fully transparent, so the panel does not darken the view a second time.
    panel.color.a = 0;
    engine::Image& black =
        ui::Picture(app, help.HelpDialog, "backgroundblack", "", {}, kBackdropSize);
    black.color = ui::kHelpDim;
    help.backgroundblack = &black.gameObject();
    help.blnHowToPlay = &ui::Node(app, help.HelpDialog, "blnHowToPlay");
    for (const Page& page : kPages) {
        help.howtoplay.push_back(
            &ui::Picture(app, help.blnHowToPlay, page.name, page.sprite, Px(0, kPageY), kPageSize)
                 .gameObject());
    }

    // Made after the pages so that the button, the number and the close button draw over them.
    engine::Button& next = ui::CaptionButton(app, help.blnHowToPlay, "HowToPlayNext",
                                             "button_green", "NEXT", kNext.at, kNext.size);
    help.pageCaption = ui::CaptionOf(next);
    help.pageNumber = &ui::Label(app, help.blnHowToPlay, "HowToPlayPage", "1 / 3", kPageNumberAt,
                                 kPageNumberHeight, ui::kInk, engine::TextAlign::Right);
    engine::Button& close = ui::PictureButton(app, help.blnHowToPlay, "btnCloseblnHowToPlay",
                                              "button_close", kClose.at, kClose.size);
    help.btnCloseblnHowToPlay = &close.gameObject();

    engine::Handle<ZANHowtoplay> self(&help);
    next.AddListener(engine::Call(self, &ZANHowtoplay::HideblnHowToPlay));
    close.AddListener(engine::Call(self, &ZANHowtoplay::ExitHowToPlay));
    // Going back counts as closing early, so it restarts the clock as the close button does.
    panel.onBack = engine::Call(self, &ZANHowtoplay::ExitHowToPlay);
    help.HelpDialog->SetActive(false);
    return help;
}

}  // namespace NUX::TARVIO
