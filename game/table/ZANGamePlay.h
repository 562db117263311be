#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Card.h"
#include "core/Collection.h"
#include "core/Deck.h"
#include "engine/runtime/Animator.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Text.h"
#include "game/logic/Showdown.h"
#include "game/logic/Stage.h"
#include "game/logic/ZANCardType.h"
#include "game/logic/ZANSpecialType.h"
#include "game/state/ZANGamePlayRecords.h"
#include "game/table/BackgroundWork.h"
#include "game/table/PanelExpectation.h"
#include "game/table/PointBreakdown.h"
#include "game/table/ReviewDialog.h"
#include "game/ui/Notice.h"
#include "game/ui/SettingsController.h"
#include "game/ui/SettingsDialog.h"
#include "game/ui/StatisticsBoard.h"

namespace NUX::TARVIO {

class ZANHowtoplay;

// The table scene's controller: one match per load of the scene. It deals (or
// resumes the saved deal), hands the cards out after the dealing animation,
// runs the player's arrangement panel, arranges the robots, plays the
// showdown step by step, settles the chips, records the match and offers the
// next one. The match's state lives in the plain fields below; routines only
// sequence what the player sees. The showdown's figures come from
// ScoreShowdown (game/logic/Showdown.h) and are only displayed here.
//
// A match confirmed with "done" is saved with the player's rows, so leaving
// and coming back settles it as confirmed. Should a match routine fail (throw),
// the table stops there with a notice and goes back to the menu; the settlement
// stores its whole result in one step or nothing, so the saved match is then
// either still to play or settled, never half paid.
//
// The builder (GamePlayScene.h) fills the scene references before the scene
// wakes. Seats: 0 the player, 1 left, 2 top, 3 right; rows 0 back, 1 middle,
// 2 front; table slots 13s + offset (0-4 back, 5-9 middle, 10-12 front).
class ZANGamePlay : public engine::Component, public ZANGamePlayRecords {
  public:
    static inline engine::Handle<ZANGamePlay> instance;

    // --- Match state ---
    SeatArray<Stage> stages{};
    NUX::CORE::Deck deck;
    std::vector<NUX::CORE::Card> card;
    SeatArray<Collection> _CollectionOfPlayerAndCard{};
    // Panel position 0-12 -> card index (-1 before the split): the player's rows.
    std::map<int, int> _DicIndexCardIndex;
    SeatArray<bool> _CardSpecialPlayerIndex{};
    // Label picture of each seat and row, entry seat + 4 * row.
    IntArray<int, 12> indexRank{};
    bool _MainPlayerBusted = false;
    SeatMatrix _Win3Stage{}, _WinStageBack{}, _WinStageMiddle{}, _WinStageFront{};
    bool pressedReturn = false;
    int CurrentClickedIndex = -1;
    IntArray<engine::Vec3, 13> _Positions{};
    std::vector<Stage> FastChooseStage;
    std::map<std::string, std::string> _DicNameCard;
    ListStatisticMainPlayer ListStatistic;
    int _IndexTabSetting = 0;

    // --- Pictures by index (sprite names) ---
    IntArray<std::string, 52> list;  // the face of card c
    std::vector<std::string> listCardBack, listBackGround, listClassicCard, listBigCard,
        listFourColourCard;
    std::vector<std::string> listRankCard;
    IntArray<std::string, 2> confirm;        // 0 wrong, 1 right
    IntArray<std::string, 2> winLose;        // 0 lose, 1 win
    IntArray<std::string, 2> soundImage;     // 0 all off, 1 on
    std::vector<std::string> avatarSprites;  // by avatar index

    // --- Card objects ---
    IntArray<engine::Image*, 52> cardShow{};
    IntArray<engine::Image*, 13> cardInPanel{};

    // --- Panel ---
    engine::GameObject* groupCardPanel = nullptr;
    engine::GameObject* listCardinPanel = nullptr;
    engine::GameObject* groupCardDoneButton = nullptr;
    engine::GameObject* SwapMidBotButton = nullptr;
    engine::Image* FrontRankImage = nullptr;
    engine::Image* MiddleRankImage = nullptr;
    engine::Image* BackRankImage = nullptr;
    engine::Image* frontConfirmImage = nullptr;
    engine::Image* middleConfirmImage = nullptr;
    engine::Image* backConfirmImage = nullptr;
    IntArray<engine::Button*, 6> FastChooseButton{};
    IntArray<engine::Text*, 6> FastChooseText{};
    engine::GameObject* _FastChoosePopup = nullptr;
    // Asks before a mis-set arrangement goes to the showdown.
    engine::GameObject* misSetDialog = nullptr;
    // "Drag a card onto another to swap them", until the player first does.
    engine::GameObject* dragHint = nullptr;
    // The expected points of the quick choices and of the current rows.
    PanelExpectation* expectation = nullptr;

    // --- Table ---
    SeatArray<engine::Image*> _RankBack{}, _RankMiddle{}, _RankFront{};
    // The player's points breakdown: its lines by BreakdownLine, each a plate
    // with a caption and a value; the row lines' texts are the row results.
    engine::GameObject* mainPlayerCalPoint = nullptr;
    IntArray<engine::GameObject*, kBreakdownLines> breakdownLine{};
    IntArray<engine::Text*, kBreakdownLines> breakdownValue{};
    // 0 front, 1 middle, 2 back.
    IntArray<engine::Text*, kRows> mainPlayerPointStage{}, mainPlayerTextStage{};
    SeatArray<engine::GameObject*> setOfTotalPointPlayer{};
    SeatArray<engine::Text*> totalPointPlayer{};
    SeatArray<engine::Image*> playerWin{};
    SeatArray<engine::Text*> winLoseText{};
    SeatArray<engine::Text*> chipPlayerHave{}, namePlayer{};
    engine::Image* avatarMainPlayer = nullptr;
    // Robot seat s at index s - 1: the seat (shown while someone sits there)
    // and its avatar picture.
    IntArray<engine::GameObject*, 3> avatarPlayerAI{};
    IntArray<engine::Image*, 3> avatarBot{};
    engine::Image* _BackGroundGamePlay = nullptr;
    engine::GameObject* TextMoneyBettingText = nullptr;
    engine::Text* MoneyText = nullptr;

    // --- Buttons ---
    engine::Button* ContinueButton = nullptr;
    // Beside "Continue" once the match is settled: opens reviewDialog.
    engine::Button* ReviewButton = nullptr;
    engine::GameObject* GroupDoneButton = nullptr;
    engine::GameObject* GroupAgainButton = nullptr;
    engine::Button* ReturnButton = nullptr;
    engine::Image* soundButon = nullptr;
    engine::Button* settingButton = nullptr;
    engine::Button* ratingButton = nullptr;
    engine::Button* helpButton = nullptr;
    engine::Button* smenuButton = nullptr;

    // --- Dialogs (shared with the menu) ---
    ui::SettingsDialogWidgets setting;
    ui::SettingsController settingsControl{*this, setting, _IndexTabSetting, SettingsHooks()};
    ui::StatisticsBoardWidgets statistic;
    ReviewDialogWidgets reviewDialog;
    engine::Animator* animatorSlide = nullptr;
    ZANHowtoplay* howToPlay = nullptr;
    ui::Notice* notice = nullptr;  // what went wrong

    // Said when the table cannot go on.
    static constexpr const char* kFailureText = "Something went wrong. Your match is saved.";

    // Test seam: when set, called with the name of each step of the match
    // routines and the settlement just before it runs ("split", "robot",
    // "score", "reveal", "sweep", "results", "balances", "history",
    // "statistics", "robot statistics", "store", "end"), so that a test can
    // make that step fail. The game never sets it.
    static inline std::function<void(std::string_view step)> stepHookForTest;

    ZANGamePlay();

    // --- Match lifecycle ---
    // Resumable: splits the deal, opens the panel, arranges the robots.
    engine::Routine _DivideDone();
    void _Check3StageFast(int player, const Collection& col13Card);
    // "Strong robots": the robots without a special hand arrange with the
    // strong robot, worked out beside the frame.
    engine::Routine ArrangeStrongRobots(SeatArray<ZANFullCardType> types);
    // The robots of this match arranged with the strong robot.
    bool StrongRobotsPlayed() const { return strongRobots_; }
    void _MoreOption_FastSet(ZANFullCardType a, ZANFullCardType b, ZANFullCardType c,
                             ZANFullCardType d);
    void _SetIndexSpecialRank(int player, ZANFullCardType type);
    void _SetIndexSpecialRank(int player, ZANSpecialType type);
    void _SetIndexNormalRank(int player, int stage, ZANCardType type);
    void _ContinueButton();
    void _ReturnButton();

    // --- Arrangement panel ---
    void _GroupCardButton();
    void _GroupCardDoneButton();
    void _GroupAgainButton();
    void _GroupDoneButton();
    // The mis-set prompt's answers: the showdown as the rows stand, or back
    // to the panel (also the back key and the close button).
    void MisSetPlayAnyway();
    void MisSetFixRows();
    void _SwapMidBotButton();
    void SwapSprite(int a, int b);
    // A card dropped on another, by drag or by keys: the drop sound and the swap.
    void SwapPanelCards(int a, int b);
    void ResetCardsPosition();
    int GetObjectIndex(const engine::GameObject* obj) const;
    void _UpdateRankRulesGroupPanel();
    void _SortBelongStage(int stage);
    void _FastChooseButtonGroupPanel();
    void _FastChooseButtonClick(int index);
    void _TurnOffListFastChooseButton(int sizeOfStage);
    // The player's rows as the panel holds them.
    Stage PanelStage() const;
    // The quick choice last taken while the panel still holds its rows, or -1.
    int ChosenQuickChoice() const { return chosenQuick_; }

    // --- Showdown and settlement ---
    engine::Routine _ShowAndCompareCard();
    engine::Routine _CheckWin3Stage(int player);
    engine::Routine _CompareComplete();
    void _ScoreWin3Stage(int winner, int loser);
    // Some seat swept another in this showdown.
    bool _ContainWin3Stage() const;
    // What the showdown of this match scores (filled when it starts).
    const ShowdownResult& showdown() const { return showdown_; }
    // A robot seat someone sits at (its seat is shown).
    bool IsPresent(int seat) const;

    // --- Review ---
    // The review of this match, worked out beside the frame since the
    // showdown was scored: null until the frame may read it, or when it failed.
    const MatchReview* Review() const;
    void _ReviewButton();
    void _CloseReview();

    // --- Records ---
    // What each stored record becomes with this match added; nothing is
    // stored here (the settlement stores all of it in one step). The player's
    // list also gives the totals its oldest entries fold into, when they do.
    std::string _UpdateHistory(const SeatArray<std::int64_t>& balances);
    std::string _UpdateStaticMainPlayer(std::optional<std::string>* total);
    std::string _UpdateStaticScoreBot();
    void _UpdateStatistic();
    void _UpdateStatisticBoard(const StatisticMainPlayer& statistic, int index);
    void _ShowStatisticDialog();
    void _CloseStatisticDialog();

    // --- Presentation ---
    void _ChangeLayer(int player, int stage, int layer);
    void _ShowCardStageFrontBot();
    void _ShowCardStageMiddleBot();
    void _ShowCardStageBackBot();
    void _SortCardWhenSpecial(int indexBot);
    void _SetOpacityDefault();
    void _SetOpacityDefault(int player);
    void _SetOpacityDefault(int player, int stage);
    void _SetOpacity100();
    void _SetOpacity100(int player);
    void _SetOpacity100(int player, int stage);
    void _SetOpacityWhenEndGame();
    void _SetRankImage();
    void _SubAvatar(int index);
    void _SubCardBack(int index);
    void _SubCardIcon(int index);
    void _SubBackGround(int index);
    void _SettingDialog();
    void _ExitSettingImage();
    void _SubTabSetting(int index);
    void _SoundButton();
    void _SoundEffectSlideBox();
    void _SoundBackGroundSlideBox();
    // The game tab's switches: "Show expected points", "Strong robots".
    void ExpectedPointsSwitch();
    void StrongRobotsSwitch();
    void _SmenuButton();
    void _SlideFunction();
    void _BackGroundButton();
    void FaceBookButton();
    void _HelpButton();
    void _RatingButton();

    // The card a table slot shows face up, or -1 while it shows a back.
    int SlotCard(int slot) const { return slotCard_[slot]; }
    // Shows a face (card 0-51) or the chosen back (-1) in a table slot.
    void ShowSlot(int slot, int cardIndex);

  protected:
    // The scene's first step: registration, faces, the new-match check.
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // First-step pieces.
    void CheckSavedMatch();
    void CommonSetUp();
    // True when the player had to leave for the menu.
    bool NewMatchCheck();
    void ShowTableState();

    // Panel pieces.
    void ShowPanelCard(int position);
    void ShowChosenQuickChoice();
    // What the panel's expected points are worked out for.
    PanelExpectation::Hand ExpectationHand() const;
    void SetMarks(bool back, bool middle, bool front);
    std::string CaptionOf(const Stage& choice) const;

    // Failure pieces.
    // Starts a routine of the match under a guard: should it throw, the
    // match stops with the notice (FailMatch).
    void StartMatchRoutine(engine::Routine routine);
    engine::Routine Guarded(engine::Routine routine);
    void FailMatch(std::string_view what);
    // The notice; closed, it leads back to the menu when `thenMenu`.
    void ShowFailure(bool thenMenu);
    void Step(std::string_view name) const;

    // Panel pieces again: the confirmed rows.
    void LayRowsOnTable();
    void SaveConfirmedRows();
    // The rows are confirmed: saved with the deal, then the showdown.
    void StartShowdown();

    // A robot's rows and their labels.
    void SetRobotRows(int player, const Stage& rows);
    // The deal's 52 card indexes, in deal order.
    std::vector<int> CardIndexes() const;

    // Review pieces.
    void StartReview(const ShowdownInput& input);
    bool ReviewReady() const;
    // The skill record with this match added; none without a review.
    std::optional<std::string> UpdatedSkill() const;
    void ShowReviewState();
    void PollReview();

    // Showdown pieces.
    void AddToDisplay(int seat, std::int32_t points);
    void RaiseRows(int row, int layer);
    void ShowRowLabels(int row, bool on);
    void ShowRowResult(int row);
    void RevealSpecialSeats();
    void ApplyMisSet();
    // Writes the breakdown's values and stacks the lines this match needs, all hidden.
    void PrepareBreakdown();
    void ShowBreakdownLine(BreakdownLine line);
    // The sweep labels: large while the sweeps are shown, as built otherwise.
    void SetSweepLabelSize(bool large);
    // Everything the settlement stores, worked out before any of it is.
    struct Settlement {
        SeatArray<std::int64_t> balances{};
        std::string history, statistics, robots;
        std::optional<std::string> statisticsTotal;  // only when entries folded into it
        std::optional<std::string> skill;            // only with a review of the match
    };
    Settlement ComputeSettlement(const SeatArray<std::int64_t>& balances);
    // Stores it all with the cleared playing flag in one step (one save),
    // or, should that throw, nothing.
    void StoreSettlement(const Settlement& settled);

    // Presentation pieces.
    // `list` takes the faces of a stored face style.
    void UseFaceStyle(int style);
    SeatArray<engine::Image*>& LabelsOfRow(int row);
    void SetSlotTint(int slot, bool full);
    void ShowRobotRow(int seat, int row);
    void RedrawSwitches(float knobSeconds);
    // What the table redraws of a settings choice, and the paused match while
    // the dialog is open.
    ui::SettingsScene SettingsHooks();
    void ShowSoundButton();
    void SetTimeScale(float scale);
    void LoadScene(bool menu);

    ShowdownResult showdown_{};
    std::vector<BreakdownEntry> breakdown_;
    IntArray<int, 52> slotCard_{};
    bool leaving_ = false;
    bool refused_ = false;  // the player cannot sit; the menu is asked for
    bool failed_ = false;   // a match routine failed: only the notice is left
    int chosenQuick_ = -1;
    bool swappingRows_ = false;    // the swap button's five swaps are no drag
    bool robotsArranged_ = false;  // every robot without a special hand has its rows
    bool strongRobots_ = false;    // ... arranged by the strong robot
    std::unique_ptr<Beside<std::array<Stage, 3>>> strongRows_;  // on their way
    std::unique_ptr<Beside<MatchReview>> review_;
    bool reviewShown_ = false;  // the dialog shows the review, not "…"
    // A resumed match's rows as the player confirmed them (panel positions
    // 0-12); empty for a match still to arrange.
    std::vector<std::int32_t> confirmed_;
};

}  // namespace NUX::TARVIO
