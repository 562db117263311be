#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace NUX::TARVIO {

// The game's stored settings and robots, plus a few flags shared between
// scenes. Put it on a root object of its own: the first one survives scene
// changes, and a later duplicate destroys its object (after counting an
// opening). Every value goes through IOManager::Instance(); setters save
// unless noted. The members work without a scene too.
class ZANGameManager : public engine::Component {
  public:
    // The surviving game manager; dead (reads as none) once it is destroyed.
    static engine::Handle<ZANGameManager> instance;

    // Awake's work: becomes the instance unless a live one exists, then runs
    // the first-run step and counts an opening. False for a duplicate.
    bool Register();

    // First-run defaults for every key not yet present, then one SaveAll.
    void _FirstTimeToPlay();
    // Counts one opening for the rating prompt.
    void OpenApp();

    // Stake of the current table; a stored stake of 0 or less (none chosen
    // yet, or damaged) reads as the first table's.
    std::int64_t _GetMoneyBetting();
    void _SetMoneyBetting(std::int64_t Money);

    // 1 while an unfinished match is saved; any odd index stores 1. The
    // setters below save at once unless `save` is false (the caller then
    // saves several writes together, in one atomic file replace).
    int _GetPlaying();
    void _SetPlaying(int index, bool save = true);

    // Robot name indexes into the robot-name table.
    int _GetNameBot_1();
    int _GetNameBot_2();
    int _GetNameBot_3();
    void _SetNameBot_1(int name);
    void _SetNameBot_2(int name);
    void _SetNameBot_3(int name);

    int _GetIndexAvatarBot_1();
    int _GetIndexAvatarBot_2();
    int _GetIndexAvatarBot_3();
    void _SetIndexAvatarBot_1(int index);
    void _SetIndexAvatarBot_2(int index);
    void _SetIndexAvatarBot_3(int index);

    // Seat 0 the player's avatar, 1 to 3 the robots', other seats 0.
    int GetIndexAvatarPlayer(int index);
    // Robot name at index; "" outside the table.
    std::string GetNameBotInList(int index);

    // Time (ticks) of the last answer to the rating prompt.
    std::int64_t GetRateAppDialog();
    void SetRateAppDialog(std::int64_t ticks);
    // Time (ticks) the daily reward was last claimed or became available.
    std::int64_t GetRewardDialog();
    void SetRewardDialog(std::int64_t ticks, bool save = true);

    int _GetOpenAppCount();
    void _ResetOpenAppCount();

    int _GetIndexBackGround();
    void _SetIndexBackGround(int index);
    int _GetIndexAvatarMainPlayer();
    void _SetIndexAvatarMainPlayer(int index);
    int _GetIndexCardBack();
    void _SetIndexCardBack(int index);
    int _GetIndexCardIcon();
    void _SetIndexCardIcon(int index);

    // Quick-choice panel switch; the setter does not save (the next SaveAll does).
    bool GetHint();
    void SetHint(bool status);
    // The player has swapped cards by dragging: the drag hint is done for good
    // (the setter saves at once).
    bool GetDragHintDone();
    void SetDragHintDone();

    // "Show expected points" and "Strong robots": off unless the player
    // turned them on (earlier versions stored neither). The setters save.
    bool GetShowExpectedPoints();
    void SetShowExpectedPoints(bool on);
    bool GetStrongRobots();
    void SetStrongRobots(bool on);

    std::string _GetCardSaving();
    void _SetCardSaving(const std::string& cardSave);
    std::string GetHisToryGame();
    void SetHistoryGame(const std::string& json, bool save = true);
    std::string GetStatisticScoreBot();
    void SetStatisticScoreBot(const std::string& json, bool save = true);
    std::string GetStatisticMainPlayer();
    void SetStatisticMainPlayer(const std::string& json, bool save = true);
    // How close the player comes to each deal's best split (SkillRecord's text).
    std::string GetSkillRecord();
    // The totals of the results folded out of that list.
    std::string GetStatisticMainPlayerTotal();
    void SetStatisticMainPlayerTotal(const std::string& json, bool save = true);

    // New identities for the three robots, each different from its old one and
    // from the others; name and avatar share the drawn index.
    void _RandomBotFirstTime();
    // index 0 to 2 picks robot 1 to 3; other values do nothing.
    void _RandomBot(int index);
    void _RandomBot1();
    void _RandomBot2();
    void _RandomBot3();

    // Robots 1 to 3 get the stake times a draw from 30 to 99.
    void _RandomChipFirstTimeForBot();
    // Robot seat index (1 to 3) gets the stake times a draw from 30 to 99;
    // the product stops at the 64-bit limits. Seat 0 (the player) is left alone.
    void _RandomChipForBot(int index);

    bool _GetDeadlCardDone() const { return dealCardDone; }
    void _SetDeadlCardDone(bool set) { dealCardDone = set; }
    bool _GetDealsCardInit() const { return dealsCardInit; }
    void _SetDealsCardInit(bool value) { dealsCardInit = value; }
    bool _GetChanged() const { return Changed; }
    void _SetChanged(bool status) { Changed = status; }
    bool _GetDailyRewardStatus() const { return _DailyReward; }
    void _SetDailyRewardStatus(bool status) { _DailyReward = status; }

    // Brings hand evaluation up (ZANController, once per process) when the
    // app information has arrived.
    void DoWhenWSDone();

    bool dealsCardInit = true;
    bool dealCardDone = false;
    bool Changed = false;
    bool _DailyReward = false;

  protected:
    // Keeps the survivor through scene loads; a duplicate removes its object.
    void Awake() override;

  private:
    // The first-run step and the opening count, for the survivor and a duplicate alike.
    void CountOpening();
    // Draws a robot index not held by any robot's current avatar.
    int DrawFreeRobotIndex();
    void AssignRobot(int robot, int drawn);
};

// The surviving game manager, or, for a scene run on its own (a tool, a
// test), a detached one that reads and writes the same store.
ZANGameManager& GameManager();

}  // namespace NUX::TARVIO
