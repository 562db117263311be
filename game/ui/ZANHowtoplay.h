#pragma once

#include <vector>

#include "engine/runtime/App.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Text.h"

namespace NUX::TARVIO {

// The rules help, the same in both scenes: two guide pages (the rows, then
// the showdown) and the scoring page, each at a size that reads at 1280x720.
// Opening it stops the game clock; the page button turns the pages with the
// clock still stopped, and its press on the scoring page closes the help and
// starts the clock again. The close button and the back key close it from
// any page and start the clock. It is a modal panel.
class ZANHowtoplay : public engine::Component {
  public:
    engine::GameObject* HelpDialog = nullptr;
    engine::GameObject* backgroundblack = nullptr;
    engine::GameObject* blnHowToPlay = nullptr;
    // 0 the guide (the rows), 1 the guide (the showdown), 2 the scoring.
    std::vector<engine::GameObject*> howtoplay;
    engine::GameObject* btnCloseblnHowToPlay = nullptr;
    engine::Text* pageCaption = nullptr;  // the page button's caption
    engine::Text* pageNumber = nullptr;

    int _CountHowToPlayExit = 0;
    bool _FlagCheckShow = false;  // the scoring page, the last, is shown

    // Opens the help on its guide page and stops the clock.
    void ShowblnHowToPlay();
    // The page button: to the next page; on the scoring page it closes the
    // help and starts the clock.
    void HideblnHowToPlay();
    // Closes the help from any page and starts the clock.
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
    void OpenScorePlay() { ShowPage(ScoringPage(), true); }
    void CloseScorePlay() { ShowPage(ScoringPage(), false); }

    bool GetFlagCheckShow() const { return _FlagCheckShow; }

  private:
    std::size_t ScoringPage() const { return howtoplay.empty() ? 0 : howtoplay.size() - 1; }
    static void Show(engine::GameObject* o, bool on);
    void ShowPage(std::size_t page, bool on);
    // The page button's caption and the page number for the page shown.
    void Describe(int page);
    void Close();

    int page_ = 0;  // the page shown
};

// Builds the hidden help ("HelpDialog": backdrop "backgroundblack", pages
// "HowToPlayGuide", "HowToPlayShowdown" and "HowToPlayScoring", page button
// "HowToPlayNext" inside the page's frame, page number "HowToPlayPage", close
// button "btnCloseblnHowToPlay") under `parent`, with its controller on a
// node "Howtoplay", buttons wired.
ZANHowtoplay& BuildHowToPlay(engine::App& app, engine::GameObject* parent);

}  // namespace NUX::TARVIO
