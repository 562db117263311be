#include "game/ui/ZANHowtoplay.h"

#include "engine/runtime/Button.h"
#include "engine/runtime/Panel.h"
#include "game/ui/Click.h"
#include "game/ui/Widgets.h"

namespace NUX::TARVIO {

void ZANHowtoplay::Show(engine::GameObject* o, bool on) {
    if (o != nullptr) {
        o->SetActive(on);
    }
}

void ZANHowtoplay::ShowPage(std::size_t page, bool on) {
    if (page < howtoplay.size()) {
        Show(howtoplay[page], on);
    }
}

void ZANHowtoplay::Describe(int page) {
    if (pageCaption != nullptr) {
        pageCaption->text = page == 0 ? "NEXT" : "GOT IT";
    }
    if (pageNumber != nullptr) {
        pageNumber->text = page == 0 ? "1 / 2" : "2 / 2";
    }
}

void ZANHowtoplay::ShowblnHowToPlay() {
    ui::PlayClick();
    _CountHowToPlayExit = 0;
    app().SetTimeScale(0);
    OpenHelpDialog();
    Openbackgroundblack();
    OpenblnHowToPlay();
    OpenGuidePlay();
    CloseScorePlay();
    _FlagCheckShow = false;
    Describe(0);
}

void ZANHowtoplay::HideblnHowToPlay() {
    ui::PlayClick();
    _CountHowToPlayExit += 1;
    if (_CountHowToPlayExit > 1) {
        app().SetTimeScale(1);
    }
    if (_FlagCheckShow) {
        _FlagCheckShow = false;
        Close();
        return;
    }
    CloseGuidePlay();
    OpenScorePlay();
    _FlagCheckShow = true;
    Describe(1);
}

void ZANHowtoplay::ExitHowToPlay() {
    ui::PlayClick();
    _FlagCheckShow = false;
    Close();
    // Closing early must not leave the game frozen.
    app().SetTimeScale(1);
}

void ZANHowtoplay::Close() {
    CloseblnHowToPlay();
    Closebackgroundblack();
    CloseHelpDialog();
}

ZANHowtoplay& BuildHowToPlay(engine::App& app, engine::GameObject* parent) {
    using ui::Px;
    engine::GameObject& holder = ui::Node(app, parent, "Howtoplay");
    ZANHowtoplay& help = holder.AddComponent<ZANHowtoplay>();

    help.HelpDialog = &ui::Node(app, &holder, "HelpDialog");
    // Modal; the backdrop below does the dimming.
    engine::Panel& panel = help.HelpDialog->AddComponent<engine::Panel>();
    panel.color.a = 0;
    // Darker than a dialog's: the pages and their button cover most of the view.
    engine::Image& black = ui::Picture(app, help.HelpDialog, "backgroundblack", "", {}, {40, 24});
    black.color = {0, 0, 0, 0.82f};
    help.backgroundblack = &black.gameObject();
    help.blnHowToPlay = &ui::Node(app, help.HelpDialog, "blnHowToPlay");
    const engine::Vec2 page = Px(860, 535);
    help.howtoplay.push_back(
        &ui::Picture(app, help.blnHowToPlay, "HowToPlayGuide", "help_howtoplay", Px(0, 22), page)
             .gameObject());
    help.howtoplay.push_back(
        &ui::Picture(app, help.blnHowToPlay, "HowToPlayScoring", "help_scoring", Px(0, 22), page)
             .gameObject());

    engine::Button& next = ui::CaptionButton(app, help.blnHowToPlay, "HowToPlayNext",
                                             "button_green", "NEXT", Px(0, -300), Px(240, 70));
    help.pageCaption = ui::CaptionOf(next);
    // In the page's own bottom right corner.
    help.pageNumber = &ui::Label(app, help.blnHowToPlay, "HowToPlayPage", "1 / 2", Px(405, -226),
                                 Px(20), ui::kInk, engine::TextAlign::Right);
    engine::Button& close = ui::PictureButton(app, help.blnHowToPlay, "btnCloseblnHowToPlay",
                                              "button_close", Px(410, 270), Px(60, 60));
    help.btnCloseblnHowToPlay = &close.gameObject();

    engine::Handle<ZANHowtoplay> self(&help);
    next.AddListener([self] {
        if (ZANHowtoplay* h = self.get()) {
            h->HideblnHowToPlay();
        }
    });
    auto exit = [self] {
        if (ZANHowtoplay* h = self.get()) {
            h->ExitHowToPlay();
        }
    };
    close.AddListener(exit);
    panel.onBack = exit;
    help.HelpDialog->SetActive(false);
    return help;
}

}  // namespace NUX::TARVIO
