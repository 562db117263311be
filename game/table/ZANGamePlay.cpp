/*
 * Runs one match at the table, from scene load to the way out. Awake checks the saved deal and,
 * for a new match, the chips at each seat; Start then restores that deal or draws and saves a new
 * one. Update waits for the manager's dealt flag and starts _DivideDone, which splits the 52 cards
 * into four hands, opens the player's panel unless the rows are already settled, and fills the
 * robots' rows. The steps share the stages, the rank labels and the flags that say the scene is
 * leaving or was refused, and the exits go through LoadScene.
 */
#include "game/table/ZANGamePlay.h"

#include "core/io/IOManager.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Instance.h"
#include "game/logic/SeatsAndRows.h"
#include "game/logic/ZANLogic.h"
#include "game/services/SoundClips.h"
#include "game/services/ZANAdsManager.h"
#include "game/services/ZANScoreHelper.h"
#include "game/services/ZANSoundManager.h"
#include "game/state/ZANChipManager.h"
#include "game/state/ZANConfig.h"
#include "game/state/ZANGameManager.h"
#include "game/table/BackgroundWork.h"
#include "game/table/PanelExpectation.h"
#include "game/table/RankLabels.h"
#include "game/table/SceneServices.h"
#include "game/table/ShowdownTexts.h"
#include "game/table/Shown.h"
#include "game/table/StrongRobots.h"
#include "game/table/TableScenes.h"
#include "game/ui/SettingsDisplay.h"
#include "game/ui/Sprites.h"
#include "game/ui/Widgets.h"
#include "game/ui/ZANHowtoplay.h"

namespace NUX::TARVIO {
namespace {

using CORE::IOManager;

}  // namespace

ZANGamePlay::ZANGamePlay() {
    for (int i = 0; i < 13; ++i) {
        // -1 marks a panel position without a card until _DivideDone enters the dealt one.
        _DicIndexCardIndex[i] = -1;
    }
    _DicNameCard = {
        {"Unknown", "High Card"},
        {"HighCard", "High Card"},
        {"Pair", "Pair"},
        {"TwoPair", "Two Pair"},
        {"ThreeOfAKind", "Three Of A Kind"},
        {"Straight", "Straight"},
        {"Flush", "Flush"},
        {"FullHouse", "Full House"},
        {"FourOfAKind", "Four Of A Kind"},
        {"StraightFlush", "Straight Flush"},
        {"RoyalStraightFlush", "Royal Straight Flush"},
    };
    slotCard_.fill(-1);
}

// ---------------------------------------------------------------------------
// The scene's first step

void ZANGamePlay::Awake() {
    engine::ClaimInstance(instance, this);
    UseFaceStyle(GameManager()._GetIndexCardIcon());
    // Must come before the playing flag is read below, because it can set the flag back to 0 and
    // so turn this visit into a new match.
    CheckSavedMatch();
    CommonSetUp();
    // Only a new match is measured against the stake; a resumed one goes on whatever the chips are
    // now.
    if (GameManager()._GetPlaying() == 0 && NewMatchCheck()) {
        return;  // on the way to the menu: nothing of a new match is saved
    }
    // Someone sits at every robot seat, a resumed match included.
    for (engine::GameObject* seat : avatarPlayerAI) {
        ui::SetShown(seat, true);
    }
    ui::SetShown(_FastChoosePopup, GameManager().GetHint());
}

void ZANGamePlay::CheckSavedMatch() {
    ZANGameManager& m = GameManager();
    const int playing = m._GetPlaying();
    if (playing == 0) {
        return;
    }
    if (!CardSave::FromJson(m._GetCardSaving())) {
        // A saved deal that is not 52 distinct cards cannot be replayed: the
        // match starts exactly as a new one.
        m._SetPlaying(0);
    } else if (playing != 1) {
        // Only 0 and 1 are ever stored; the deal beside a damaged flag is
        // played, and everything after reads the flag as 1.
        m._SetPlaying(1);
    }
}

void ZANGamePlay::CommonSetUp() {
    ui::SetShown(setting._SettingDialogImage, false);
    ui::SetShown(statistic._StatisticDialog, false);
    ShowSoundButton();
    RedrawSwitches(0);
    ZANGameManager& m = GameManager();
    if (_BackGroundGamePlay != nullptr && !listBackGround.empty()) {
        _BackGroundGamePlay->SetSprite(listBackGround[ui::ChoiceIndex(
            m._GetIndexBackGround(), static_cast<int>(listBackGround.size()))]);
    }
    if (avatarMainPlayer != nullptr && !avatarSprites.empty()) {
        avatarMainPlayer->SetSprite(avatarSprites[ui::ChoiceIndex(
            m._GetIndexAvatarMainPlayer(), static_cast<int>(avatarSprites.size()))]);
    }
    SetShownOf(ContinueButton, false);
    SetShownOf(ReviewButton, false);
    ui::SetShown(GroupDoneButton, false);
    ui::SetShown(GroupAgainButton, false);
    if (animatorSlide != nullptr) {
        animatorSlide->SetEnabled(true);
        animatorSlide->SetBool("Run", false);
    }
    for (engine::Text* t : mainPlayerTextStage) {
        SetShownOf(t, false);
    }
    // Emptied here because _DivideDone adds cards to these hands instead of replacing them.
    for (Collection& hand : _CollectionOfPlayerAndCard) {
        hand = Collection();
    }
    ui::SetShown(groupCardPanel, false);
    ui::SetShown(listCardinPanel, false);
}

// Returns true when the player has too few chips for the stake and is being sent to the menu.
// Robots who are short do not stop the match: each is replaced and given new chips.
bool ZANGamePlay::NewMatchCheck() {
    ZANGameManager& m = GameManager();
    const std::int64_t minimum = SeatMinimum(m._GetMoneyBetting());
    if (ZANChipManager::_GetChipPlayer(0) < minimum) {
        // Kept apart from leaving_, which stays false if the menu fails to load: Start still sees
        // the refusal and deals nothing.
        refused_ = true;
        IOManager::Instance().SaveAll();
        LoadScene(true);
        return true;
    }
    for (int s = 1; s <= 3; ++s) {
        if (ZANChipManager::_GetChipPlayer(s) < minimum) {
            // This call numbers the robots 0 to 2, while the chips go by seat, 1 to 3.
            m._RandomBot(s - 1);
            m._RandomChipForBot(s);
        }
    }
    IOManager::Instance().SaveAll();
    return false;
}

// ---------------------------------------------------------------------------
// The start step

void ZANGamePlay::Start() {
    if (leaving_ || refused_) {
        return;
    }
    ZANGameManager& m = GameManager();
    ListStatistic = ListStatisticMainPlayer::FromJson(m.GetStatisticMainPlayer());
    if (!m.GetStatisticMainPlayer().empty()) {
        _UpdateStatistic();
    }

    std::optional<CardSave> saved;
    if (m._GetPlaying() == 1) {
        saved = CardSave::FromJson(m._GetCardSaving());
    }
    if (saved) {
        // The match is played at the stake it was dealt with.
        m._SetMoneyBetting(saved->moneyBet);
        // Empty unless the rows were confirmed before the table was left; _DivideDone tests this
        // to decide whether the panel is needed.
        confirmed_ = saved->indexConfirmed;
        card.clear();
        for (std::int32_t index : saved->indexCard) {
            card.emplace_back(index);
        }
    }

    // Runs after the saved stake is restored, so that the stake text shows the amount this match
    // is played for.
    ShowTableState();

    if (!saved) {
        deck.Reset();
        card = deck.GetCards(NUX::CORE::kCardCount);
        CardSave save(card);
        save.moneyBet = m._GetMoneyBetting();
        // The deal and the playing flag are set together and then saved, so a visit after this
        // point finds both and replays the same cards.
        m._SetCardSaving(save.ToJson());
        m._SetPlaying(1);
        IOManager::Instance().SaveAll();
        for (int slot = 0; slot < 52; ++slot) {
            ShowSlot(slot, -1);
        }
    } else {
        for (int slot = 0; slot < 13; ++slot) {
            ShowSlot(slot, card[slot].Index());
        }
        // Slots 13 to 51 are the robots'. They get -1 in place of a card index, since their cards
        // are not to be shown yet.
        for (int slot = 13; slot < 52; ++slot) {
            ShowSlot(slot, -1);
        }
    }
}

void ZANGamePlay::ShowTableState() {
    ZANGameManager& m = GameManager();
    if (MoneyText != nullptr) {
        MoneyText->text = ZANScoreHelper::MoneyFormat(m._GetMoneyBetting());
    }
    const int names[3] = {m._GetNameBot_1(), m._GetNameBot_2(), m._GetNameBot_3()};
    for (int s = 1; s <= 3; ++s) {
        if (engine::Text* name = namePlayer[s]) {
            name->text = m.GetNameBotInList(names[s - 1]);
        }
        engine::Image* avatar = avatarBot[s - 1];
        if (avatar != nullptr && !avatarSprites.empty()) {
            avatar->SetSprite(avatarSprites[ui::ChoiceIndex(
                m.GetIndexAvatarPlayer(s), static_cast<int>(avatarSprites.size()))]);
        }
    }
    ui::ShowCardBackChoice(setting, m._GetIndexCardBack());
    ui::ShowCardFaceChoice(setting, m._GetIndexCardIcon());
    ui::ShowAvatarChoice(setting, m._GetIndexAvatarMainPlayer());
    ui::ShowBackgroundChoice(setting, m._GetIndexBackGround());
    for (int s = 0; s < kSeats; ++s) {
        SetShownOf(winLoseText[s], false);
        ui::SetShown(setOfTotalPointPlayer[s], false);
        SetShownOf(playerWin[s], false);
        SetShownOf(_RankBack[s], false);
        SetShownOf(_RankMiddle[s], false);
        SetShownOf(_RankFront[s], false);
        // The totals are read back from these texts: every match starts at 0.
        if (totalPointPlayer[s] != nullptr) {
            totalPointPlayer[s]->text = ShowdownTexts::PointText(0);
        }
        if (chipPlayerHave[s] != nullptr) {
            chipPlayerHave[s]->text =
                ZANScoreHelper::MoneyFormat(ZANChipManager::_GetChipPlayer(s));
        }
    }
    for (engine::Image* slot : cardShow) {
        SetShownOf(slot, false);
    }
    // Taken while the panel is still closed, so each entry is the card's resting place before a
    // drag can move it.
    for (std::size_t i = 0; i < cardInPanel.size(); ++i) {
        if (cardInPanel[i] != nullptr) {
            _Positions[i] = cardInPanel[i]->gameObject().WorldPosition();
        }
    }
}

// ---------------------------------------------------------------------------
// Every frame

void ZANGamePlay::Update() {
    // Stands ahead of the early return, so the sound button stays current even while the scene is
    // leaving or after a failure.
    ShowSoundButton();
    if (leaving_ || failed_) {
        return;
    }
    // An open dialog takes the back key first (its panel closes it), so the
    // key reaches the table only when no dialog is open.
    if (app().backPressed()) {
        pressedReturn = true;
    }
    // _ReturnButton sets the same flag, so the button and the back key leave by one path, with one
    // save.
    if (pressedReturn) {
        if (expectation != nullptr) {
            expectation->Close();
        }
        // Leaving keeps the saved match: the next visit replays it.
        IOManager::Instance().SaveAll();
        LoadScene(true);
        return;
    }
    PollReview();
    ZANGameManager& m = GameManager();
    if (m._GetDeadlCardDone()) {
        // Cleared before the routine starts; otherwise the next frame would start a second split
        // and add the same cards to the hands again.
        m._SetDeadlCardDone(false);
        StartMatchRoutine(_DivideDone());
    }
}

// ---------------------------------------------------------------------------
// Splitting the deal

engine::Routine ZANGamePlay::_DivideDone() {
    for (engine::Image* slot : cardShow) {
        SetShownOf(slot, true);
    }
    co_await engine::WaitSeconds{0.2};

    if (card.size() != static_cast<std::size_t>(NUX::CORE::kCardCount)) {
        co_return;  // never dealt: nothing to split
    }
    Step("split");
    for (std::size_t j = 0; j < card.size(); ++j) {
        // Each run of thirteen cards is one hand: cards 0 to 12 go to the player, and card 27 goes
        // to seat 27 / 13 = 2.
        _CollectionOfPlayerAndCard[j / 13].Add(card[j]);
    }
    SeatArray<ZANFullCardType> types{};
    for (int s = 0; s < kSeats; ++s) {
        types[s] = ZANLogic::Instance().CheckTypeFullCards(_CollectionOfPlayerAndCard[s]);
    }
    // Sets the special-hand flags and labels, which must be in place before the branches below
    // read the player's flag.
    _MoreOption_FastSet(types[0], types[1], types[2], types[3]);
    for (int s = 0; s < kSeats; ++s) {
        // These first rows follow from the hand as dealt. A special hand at a robot seat keeps
        // them, while the other robots' are replaced further down.
        stages[s] = Stage(_CollectionOfPlayerAndCard[s]);
    }
    for (int j = 0; j < 13; ++j) {
        const int index = card[j].Index();
        _DicIndexCardIndex[j] = index;
        ShowSlot(j, index);
        ShowPanelCard(j);
    }

    if (!confirmed_.empty()) {
        // Confirmed before the table was left: the same rows, straight to the
        // showdown once the robots have theirs.
        for (int j = 0; j < 13; ++j) {
            // Replaces the dealt order entered just above. Entries go by panel position, so
            // confirmed_ must hold all thirteen cards.
            _DicIndexCardIndex[j] = confirmed_[j];
            ShowPanelCard(j);
        }
        LayRowsOnTable();
        _UpdateRankRulesGroupPanel();
    } else if (_CardSpecialPlayerIndex[0]) {
        // A special hand needs no arranging: its rows go straight to the table.
        _GroupCardDoneButton();
        _TurnOffListFastChooseButton(0);
        _UpdateRankRulesGroupPanel();
    } else {
        _FastChooseButtonGroupPanel();
        _UpdateRankRulesGroupPanel();
        co_await engine::WaitSeconds{0.5};
        _GroupCardButton();
    }

    // On the ordinary path the panel has been opened by now, so the player can arrange while the
    // robots' rows are still being worked out.
    if (GameManager().GetStrongRobots()) {
        co_await ArrangeStrongRobots(types);
    } else {
        for (int s = 1; s <= 3; ++s) {
            if (types[s] == ZANFullCardType::Unknown) {
                // A wait before each robot spreads the searches over separate frames instead of
                // stalling a single one.
                co_await engine::WaitSeconds{0.1};
                Step("robot");
                _Check3StageFast(s, _CollectionOfPlayerAndCard[s]);
            }
        }
    }
    robotsArranged_ = true;
    // Rows confirmed on an earlier visit do not pass through the Done button again, so the
    // showdown starts from here, once the robots have their rows to compare.
    if (!confirmed_.empty()) {
        StartMatchRoutine(_ShowAndCompareCard());
    }
}

// Sends all three robot hands to a background job and resumes when it is ready. The job also
// covers robots with a special hand, but their results are dropped in the loop at the end.
engine::Routine ZANGamePlay::ArrangeStrongRobots(SeatArray<ZANFullCardType> types) {
    Step("robot");
    std::array<std::uint64_t, 3> hands{};
    for (int s = 1; s <= 3; ++s) {
        hands[s - 1] = _CollectionOfPlayerAndCard[s].Mask();
    }
    // Derived from the deal's own card indexes, so that replaying a saved deal gives the robots
    // the same rows again.
    const std::uint64_t seed = DealSeed(CardIndexes());
    // The job captures copies of the masks and the seed, so it reads nothing of the table while
    // frames go on.
    strongRows_ = std::make_unique<Beside<std::array<Stage, 3>>>(
        app(), [hands, seed](const std::atomic<bool>&) { return StrongRobotRows(hands, seed); });
    co_await engine::WaitUntil{[this] { return strongRows_->Ready(app()); }};
    // Should the work fail, the game's robot arranges instead: the match goes on.
    const bool failed = strongRows_->Failed();
    const std::array<Stage, 3> rows = strongRows_->Value();
    // The failure flag and the rows are copied out first, because the reset destroys the object
    // that holds them.
    strongRows_.reset();
    for (int s = 1; s <= 3; ++s) {
        if (types[s] != ZANFullCardType::Unknown) {
            continue;
        }
        if (failed) {
            _Check3StageFast(s, _CollectionOfPlayerAndCard[s]);
        } else {
            SetRobotRows(s, rows[s - 1]);
        }
    }
    strongRobots_ = !failed;
}

// Arranges one robot's hand in a direct call on the calling thread. It serves matches without
// strong robots and stands in when their job fails.
void ZANGamePlay::_Check3StageFast(int player, const Collection& col13Card) {
    SetRobotRows(player, Stage(GameLogic()._AIGetStageMax(col13Card)));
}

// Both kinds of robot store their rows here, so that the stage and its three labels change
// together. The front row has three cards and therefore its own check.
void ZANGamePlay::SetRobotRows(int player, const Stage& rows) {
    stages[player] = rows;
    const ZANLogic& logic = ZANLogic::Instance();
    _SetIndexNormalRank(player, kRowBack, logic.CheckType5(stages[player].back));
    _SetIndexNormalRank(player, kRowMiddle, logic.CheckType5(stages[player].middle));
    _SetIndexNormalRank(player, kRowFront, logic.CheckType3(stages[player].front));
}

void ZANGamePlay::_MoreOption_FastSet(ZANFullCardType a, ZANFullCardType b, ZANFullCardType c,
                                      ZANFullCardType d) {
    const ZANFullCardType types[kSeats] = {a, b, c, d};
    for (int s = 0; s < kSeats; ++s) {
        _CardSpecialPlayerIndex[s] = types[s] != ZANFullCardType::Unknown;
        _SetIndexSpecialRank(s, types[s]);
    }
}

// A special hand counts as a whole, so its one label goes to all three rows. Labels are stored row
// by row with four seats in each: seat 2 fills entries 2, 6 and 10. A type without a label leaves
// the entries as they were.
void ZANGamePlay::_SetIndexSpecialRank(int player, ZANFullCardType type) {
    const int label = RankLabels::OfSpecialHand(type);
    if (label == RankLabels::kNone || player < 0 || player >= kSeats) {
        return;
    }
    for (int row = 0; row < 3; ++row) {
        indexRank[player + 4 * row] = label;
    }
}

// The same spread over three rows, for a special type that comes from how the cards are arranged.
void ZANGamePlay::_SetIndexSpecialRank(int player, ZANSpecialType type) {
    const int label = RankLabels::OfArrangement(type);
    if (label == RankLabels::kNone || player < 0 || player >= kSeats) {
        return;
    }
    for (int row = 0; row < 3; ++row) {
        indexRank[player + 4 * row] = label;
    }
}

// Labels a single row: seat 3's front row is entry 3 + 4 * 2 = 11, the last one. The range checks
// keep a wrong seat or stage from writing past the table.
void ZANGamePlay::_SetIndexNormalRank(int player, int stage, ZANCardType type) {
    const int label = RankLabels::OfRow(type, stage);
    if (label == RankLabels::kNone || player < 0 || player >= kSeats || stage < 0 || stage > 2) {
        return;
    }
    indexRank[player + 4 * stage] = label;
}

// ---------------------------------------------------------------------------
// Ways out

void ZANGamePlay::_ContinueButton() {
    IOManager& io = IOManager::Instance();
    io.SaveAll();
    constexpr const char* kDouble = ZANConfig::KEY_ZAN_SAVE_DATA::KEY_ZAN_DOUBLE_CONTINUE;
    // The stored key works as a toggle: one press sets it, and the next finds it, asks for an
    // advert and deletes it, so adverts come with every second Continue.
    if (io.HasKey(kDouble)) {
        if (ZANAdsManager* ads = ZANAdsManager::Instance.get()) {
            ads->ShowInterstitial();
        }
        io.Delete(kDouble);
    } else {
        io.Set(kDouble, "TRUE", false);
    }
    PlayEffect(SoundClips::kClick);
    // The same minimum as in NewMatchCheck: a player who can no longer meet the stake goes to the
    // menu, the others to a fresh table scene.
    const bool poor =
        ZANChipManager::_GetChipPlayer(0) < SeatMinimum(GameManager()._GetMoneyBetting());
    LoadScene(poor);
}

void ZANGamePlay::_ReturnButton() {
    PlayEffect(SoundClips::kClick);
    if (ZANAdsManager* ads = ZANAdsManager::Instance.get()) {
        ads->ShowInterstitial();
    }
    // Only the request is recorded here; the next Update closes the expectation display, saves and
    // loads the menu.
    pressedReturn = true;
}

void ZANGamePlay::LoadScene(bool menu) {
    if (app().LoadScene(menu ? MenuSceneName() : PlaySceneName())) {
        // Set only once the load is accepted. From then on Update stops short of the back key and
        // the deal, so the exit is not started twice.
        leaving_ = true;
        return;
    }
    // The scene is not there (the log says why): the table stays as it is,
    // and the way out can be tried again.
    pressedReturn = false;
    ShowFailure(false);
}

void ZANGamePlay::SetTimeScale(float scale) {
    app().SetTimeScale(scale);
}

}  // namespace NUX::TARVIO
