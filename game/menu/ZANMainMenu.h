#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Button.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Text.h"
#include "game/logic/SeatsAndRows.h"
#include "game/services/ZANAdsManager.h"
#include "game/state/ZANGamePlayRecords.h"
#include "game/ui/Notice.h"
#include "game/ui/SettingsController.h"
#include "game/ui/SettingsDialog.h"
#include "game/ui/SideMenu.h"
#include "game/ui/StatisticsBoard.h"

namespace NUX::TARVIO {

class ZANHowtoplay;

// The menu scene's controller: the front page of the game. From here the
// player starts a match (the table choice) or resumes a saved one, claims the
// daily reward, watches a reward video for chips, answers the rating prompt,
// reads the history of finished matches and the statistics, and changes the
// settings. It keeps nothing of its own between launches: every value lives
// in the store, through the game and chip managers.
//
// The scene builder (MenuScene.h) makes the widgets, fills these fields and
// wires the controls to the operations below; each operation plays the click
// unless its comment says it is silent.
class ZANMainMenu : public engine::Component {
  public:
    static engine::Handle<ZANMainMenu> instance;

    // --- Widgets ---
    engine::Text* chipHavingText = nullptr;
    engine::Image* playerAvatar = nullptr;  // next to the balance
    engine::GameObject* bettingDialog = nullptr;
    engine::Button* bettingPlayButton = nullptr;  // the table choice's play button

    // The continue-or-new-game alert.
    engine::GameObject* _AlertDialog = nullptr;
    engine::Text* _AlertDialogText = nullptr;
    engine::Button* _ContinueButton = nullptr;
    engine::Button* _NewGameButton = nullptr;
    engine::Button* _ExitAlertDialogButton = nullptr;

    // The daily reward: the panel, its two texts, the claim button and its two
    // pictures, the countdown label and waiting badge of the menu's reward
    // button, the panel's close button and its turning light ray.
    engine::GameObject* DailyRewardPanel = nullptr;
    engine::Text* dailyRewardText = nullptr;
    engine::Text* timeText = nullptr;
    engine::Button* ReceiveDailyReward = nullptr;
    std::array<std::string, 2> _GetRewardImage = {"reward_available", "reward_waiting"};
    engine::Text* _RewardButtonText = nullptr;
    engine::GameObject* _DialogRewardButtonImage = nullptr;
    engine::Button* _ClosePanelRewardButton = nullptr;
    engine::GameObject* lightRay = nullptr;
    engine::Text* rewardButtonCaption = nullptr;  // gives way to the countdown label

    // The rating prompt and its four answers.
    engine::GameObject* _RateDialogImage = nullptr;
    engine::Button* _RateNow = nullptr;
    engine::Button* _NoThanks = nullptr;
    engine::Button* _RemindMeLater = nullptr;
    engine::Button* _ExitRateDialogImage = nullptr;

    // The reward-video popup, its message and the free-chips button.
    engine::GameObject* _PopupAdsImage = nullptr;
    engine::Text* popupText = nullptr;
    engine::Button* _ExitPopUpButton = nullptr;
    engine::Button* _FreeChipButton = nullptr;

    // The notice of a top-up.
    engine::GameObject* _StartUpAgainImage = nullptr;
    engine::Button* _ExitStartUpAgainButton = nullptr;

    // The settings dialog (tabs, choices, switches), the master sound button
    // and its two pictures ([0] all off, [1] on), and the hint switch with its
    // check mark.
    ui::SettingsDialogWidgets settings;
    engine::Button* soundOrNoSoundButton = nullptr;
    engine::Image* soundOrNoSoundImage = nullptr;
    std::array<std::string, 2> soundImage = {"sound_off", "sound_on"};
    engine::GameObject* _HintButton = nullptr;
    engine::GameObject* hintCheck = nullptr;  // the hint switch's check mark

    // The side menu ("Run" and "Up").
    ui::SideMenuWidgets sideMenu;

    // The history page: one picture per card of an entry, four seats, date,
    // time, the empty-history notice and paging.
    engine::GameObject* _HistoryBoard = nullptr;
    std::vector<engine::Image*> _CardShowInHistory;
    SeatArray<engine::Image*> _AvatarInHistory{};
    SeatArray<engine::GameObject*> _BoardPlayerInHistory{};
    SeatArray<engine::Text*> _NameInHistory{};
    SeatArray<engine::Text*> _ChipHaveInHistory{};
    engine::Text* _DateInHistory = nullptr;
    engine::Text* _TimeInHistory = nullptr;
    engine::GameObject* _NotifyInHistory = nullptr;
    engine::Button* _NextButtonInHistory = nullptr;
    engine::Button* _PreviousButtonInHistory = nullptr;
    engine::Text* pageInHistory = nullptr;

    // The statistics board with its ten robot panels.
    ui::StatisticsBoardWidgets statistics;

    ZANHowtoplay* howtoplay = nullptr;
    // Says what cannot be done (a link this build has no address for).
    ui::Notice* notice = nullptr;

    // --- State ---
    int _IndexTabSetting = 0;
    ui::SettingsController settingsControl{*this, settings, _IndexTabSetting, SettingsHooks()};
    int _IndexTabHistory = 0;
    float lightRayAngle = 0;  // degrees
    // The records, read at scene start; newest first.
    ZANGamePlayRecords::ListHistory ListHistory;
    ZANGamePlayRecords::StatisticScoreBot StatisticScoreBot;
    ZANGamePlayRecords::ListStatisticMainPlayer ListStatisticMainPlayer;

    // What abandoning the saved match costs at this balance (never more than it).
    static std::int64_t NewGameFee(std::int64_t balance);
    // The alert's message for that fee: "... You will lose 1.000 chips."
    static std::string NewGameAlertText(std::int64_t balance);

    // --- Operations ---
    void _PlayButton();
    void _ContinueButtonEvent();
    void _NewGameButtonEvent();
    void _ExitAlertDialogEvent();

    void _DailyRewardButton();
    void _CloseRewardPanelButton();
    void _ReceiveDailyRewardButton();

    void _AdsButtonClick();
    void _ExitPopupAdsImage();
    void _ExitStartUpAgainImage();
    // The reward video's outcome (subscribed while the menu is enabled).
    void RewardComplete(bool value);

    void _RatingButtonClick();
    void _RateNowButton();
    void _NoThanksButton();
    void _RemindMeLaterButton();
    void _ExitButtonRateDialogImage();

    void _SettingDialog();
    void _ExitSettingImage();
    void _SubTabSetting(int index);  // silent
    void _SubAvatar(int index);
    void _SubBackGround(int index);
    void _SubCardBack(int index);
    void _SubCardIcon(int index);
    void _SoundEffectSlideBox();
    void _SoundBackGroundSlideBox();
    void _SoundOrNoSoundButton();
    // The game tab's switches: "Show expected points", "Strong robots".
    void ExpectedPointsSwitch();
    void StrongRobotsSwitch();
    void HintChoose();  // silent

    void _SmenuButton();
    void _SlideFunction();
    void _BackGroundButton();  // silent

    void _HistoryOpenButtonClick();      // silent
    void _HistoryExitButtonClick();      // silent
    void _HistoryNextButtonClick();      // silent
    void _HistoryPreviousButtonClick();  // silent
    void _UpdateInHistory(int index);

    void _ShowStatisticDialog();   // silent
    void _CloseStatisticDialog();  // silent
    void _UpdateStatistic();
    void _EventPointerDownStatistic(int index);  // silent
    void _EventPointerUpStatistic(int index);    // silent

    void FaceBookButton();  // silent
    // Opens the help (the help plays the click).
    void ShowHelp();
    // Saves everything and quits (the back key with no dialog open, the side menu).
    void QuitGame();

    // The daily reward's two states.
    bool RewardAvailable() const;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Daily reward.
    void _DailyRewardCheck();
    void ShowRewardState(bool available);
    void BeginCountdown(double seconds);
    engine::Routine Countdown(double seconds);
    engine::Routine LightRay();
    // Turns the ray only while it is on screen.
    void KeepLightRayTurning();

    // Rating prompt.
    void _RatingCheck();
    void AnswerRating();

    // Settings.
    void _UpdateSettingTab(int index);
    // Stores the card face style (saving) and marks it.
    void _UpdateCardIconImage(int index);
    void ShowSoundSwitches(float knobSeconds);
    // What the menu redraws of a choice: the front page's avatar.
    ui::SettingsScene SettingsHooks();

    // Records read at scene start.
    void ReadRecords();

    // The back key the dialogs left: tucks the side menu away, or saves and quits.
    void OnBack();

    void ShowPopup(const char* message);

    RewardCompleteEvent::Subscription rewardListener_;
    engine::RoutineId countdown_ = 0;
    engine::RoutineId lightRayTurning_ = 0;
    double countdownLeft_ = 0;
};

}  // namespace NUX::TARVIO
