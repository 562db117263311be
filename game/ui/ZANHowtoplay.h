#pragma once

#include <vector>

#include "engine/runtime/App.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Text.h"

namespace NUX::TARVIO {

// The two-page rules help (a guide page, then a scoring page), the same in
// both scenes. Opening it stops the game clock; the page button turns to the
// scoring page with the clock still stopped, and its second press closes the
// help and starts the clock again. The close button and the back key close it
// from either page and start the clock. It is a modal panel.
class ZANHowtoplay : public engine::Component {
  public:
    engine::GameObject* HelpDialog = nullptr;
    engine::GameObject* backgroundblack = nullptr;
    engine::GameObject* blnHowToPlay = nullptr;
    std::vector<engine::GameObject*> howtoplay;  // 0 the guide, 1 the scoring
    engine::GameObject* btnCloseblnHowToPlay = nullptr;
    engine::Text* pageCaption = nullptr;  // the page button's caption
    engine::Text* pageNumber = nullptr;

    int _CountHowToPlayExit = 0;
    bool _FlagCheckShow = false;

    // Opens the help on its guide page and stops the clock.
    void ShowblnHowToPlay();
    // The page button: to the scoring page, then closed (the second press
    // since opening starts the clock).
    void HideblnHowToPlay();
    // Closes the help from either page and starts the clock.
    void ExitHowToPlay();

    void OpenHelpDialog() { Show(HelpDialog, true); }
    void CloseHelpDialog() { Show(HelpDialog, false); }
    void Openbackgroundblack() { Show(backgroundblack, true); }
    void Closebackgroundblack() { Show(backgroundblack, false); }
    void OpenblnHowToPlay() { Show(blnHowToPlay, true); }
    void CloseblnHowToPlay() { Show(blnHowToPlay, false); }
    void OpenbtnCloseblnHowToPlay() { Show(btnCloseblnHowToPlay, true); }
    void ClosebtnCloseblnHowToPlay() { Show(btnCloseblnHowToPlay, false); }
    void OpenGuidePlay() { ShowPage(0, true); }
    void CloseGuidePlay() { ShowPage(0, false); }
    void OpenScorePlay() { ShowPage(1, true); }
    void CloseScorePlay() { ShowPage(1, false); }

    bool GetFlagCheckShow() const { return _FlagCheckShow; }

  private:
    static void Show(engine::GameObject* o, bool on);
    void ShowPage(std::size_t page, bool on);
    // The page button's caption and the page number for the page shown.
    void Describe(int page);
    void Close();
};

// Builds the hidden help ("HelpDialog": backdrop "backgroundblack", pages
// "HowToPlayGuide" and "HowToPlayScoring", page button "HowToPlayNext", close
// button "btnCloseblnHowToPlay") under `parent`, with its controller on a
// node "Howtoplay", buttons wired.
ZANHowtoplay& BuildHowToPlay(engine::App& app, engine::GameObject* parent);

}  // namespace NUX::TARVIO
