/*
 * Gives the game typed access to its stored settings, match records, robot identities and stakes,
 * and draws new robots and their chips. The values live in the key-value store, not in the object,
 * so a getter reads the store on each call and a setter writes to it. A write with save set to
 * false waits in the store and reaches the file with a later saving write, which is how related
 * values are kept together. Creating a manager fills in missing first-run values and then counts
 * the opening, in that order.
 */
#include "game/state/ZANGameManager.h"

#include <limits>
#include <type_traits>
#include <variant>

#include "base/Hooks.h"
#include "base/Instance.h"
#include "base/Saturating.h"
#include "core/io/IOManager.h"
#include "core/io/StoredNumber.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Instance.h"
#include "game/logic/ZANController.h"
#include "game/state/ZANChipManager.h"
#include "game/state/ZANConfig.h"

namespace NUX::TARVIO {
namespace {

using CORE::IOManager;
using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;

IOManager& Store() {
    return IOManager::Instance();
}

// 64-bit numbers are stored as text. A missing key gives the empty default, which reads as 0, as
// damaged text does.
std::int64_t GetInt64(const char* key) {
    return CORE::ParseStoredInt64(Store().GetString(key, ""));
}

void SetInt64(const char* key, std::int64_t value, bool save = true) {
    Store().Set(key, CORE::FormatStoredInt64(value), save);
}

// One stored key and the value a fresh installation gets. The first-run step
// writes every entry whose key is not yet present, then reads the ones marked
// `reread` once with the same value as default, which loads them into the
// store's caches, and saves.
//
// These are the first-run values only. Getters keep their own fallbacks,
// which may differ: the card-face style reads 0 where nothing is stored but
// is 1 on a fresh installation.
struct FirstRunValue {
    const char* key;
    // The type held picks the Set overload. Keys read through GetInt64, such as the table stake,
    // hold the text "0" and not the integer 0, because that reader asks the store for a string.
    std::variant<int, const char*> value;  // an integer entry, or a text entry
    bool reread = true;
};

// In the order they are written. KEY_PLAYER_AVARTAR_INDEX is already present
// when this runs: the store's player record reads it as the store opens.
constexpr FirstRunValue kFirstRunValues[] = {
    {Keys::KEY_ZAN_FIRST_TIME_TO_PLAY, 0, false},
    {Keys::KEY_SETTING_SOUND_ENABLE, 1},
    {Keys::KEY_SETTING_MUSIC_ENABLE, 1},
    {Keys::KEY_HIDE_RATTING, "0"},
    {Keys::KEY_REWARD, "0"},
    {Keys::KEY_COUNT_DAY_RATE, 0},
    {Keys::KEY_SETTING_BACKGOUND_INDEX, 0},
    {Keys::KEY_PLAYER_AVARTAR_INDEX, 0},
    {Keys::KEY_SETTING_FRONTCARD_INDEX, 1},
    {Keys::KEY_SETTING_BACKCARD_INDEX, 0},
    {Keys::KEY_ZAN_PLAYING, 0},
    {Keys::KEY_SELECT_TABLE, "0"},
    {Keys::KEY_ZAN_CARD_SAVING, ""},
    {Keys::KEY_ZAN_HISTORY, ""},
    {Keys::KEY_ZAN_STATISTIC_SCORE_BOT, ""},
    {Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER, ""},
    {Keys::KEY_ZAN_EXIT_BUTTON, 1},
    {Keys::KEY_ZAN_RATE_NOW, 0},
    {Keys::KEY_ZAN_NO_THANKS, 0},
    {Keys::KEY_ZAN_REMIND_ME_LATER, 0},
    {Keys::KEY_HINT, 0},  // off, stored as an integer like every switch
    {Keys::KEY_ROBOT_01_NAME_INDEX, 0, false},
    {Keys::KEY_ROBOT_02_NAME_INDEX, 0, false},
    {Keys::KEY_ROBOT_03_NAME_INDEX, 0, false},
    {Keys::KEY_ROBOT_01_AVARTAR_INDEX, 0, false},
    {Keys::KEY_ROBOT_02_AVARTAR_INDEX, 0, false},
    {Keys::KEY_ROBOT_03_AVARTAR_INDEX, 0, false},
};

// How many stakes a robot brings to the table. The upper bound is left out, as DrawFreeRobotIndex
// also relies on, so the factor runs from 30 to 99.
int DrawChipFactor() {
    return CORE::Hooks::Range(30, 100);
}

}  // namespace

engine::Handle<ZANGameManager> ZANGameManager::instance;

// The result tells the caller whether this object holds the instance; the opening is counted
// either way.
bool ZANGameManager::Register() {
    const bool survivor = CORE::ClaimInstance(instance, this);
    CountOpening();
    return survivor;
}

// Does the same as Register for an object woken by the engine, but claims through the engine's own
// helper and has no result to pass on.
void ZANGameManager::Awake() {
    engine::ClaimSurvivor(instance, *this);
    CountOpening();
}

void ZANGameManager::CountOpening() {
    // A duplicate still counts: each creation is an opening for the rating prompt.
    _FirstTimeToPlay();
    // Must follow the first-run step: on a fresh installation that step stores a count of 0, and
    // this raises it to 1.
    OpenApp();
}

void ZANGameManager::_FirstTimeToPlay() {
    IOManager& io = Store();
    for (const FirstRunValue& entry : kFirstRunValues) {
        // Each key is tested on its own instead of trusting one first-run marker, so a store that
        // lacks only some keys gets those and keeps the player's other values.
        if (!io.HasKey(entry.key)) {
            std::visit([&](auto value) { io.Set(entry.key, value, false); }, entry.value);
        }
    }
    for (const FirstRunValue& entry : kFirstRunValues) {
        if (!entry.reread) {
            continue;
        }
        std::visit(
            [&](auto value) {
                // The visitor is compiled for both types the variant can hold, so the choice has
                // to be made at compile time; with a plain if, GetInt would be compiled with a
                // text default.
                if constexpr (std::is_same_v<decltype(value), int>) {
                    io.GetInt(entry.key, value);
                } else {
                    io.GetString(entry.key, value);
                }
            },
            entry.value);
    }
    io.SaveAll();
}

// Adds one to the opening count and saves: 0 becomes 1, 4 becomes 5, and the largest int stays as
// it is. After _ResetOpenAppCount the next opening is therefore number 1.
void ZANGameManager::OpenApp() {
    IOManager& io = Store();
    const int count =
        io.HasKey(Keys::KEY_COUNT_DAY_RATE) ? io.GetInt(Keys::KEY_COUNT_DAY_RATE, 0) : 0;
    // Stops at the top instead of wrapping to a negative count.
    const int next = count == std::numeric_limits<int>::max() ? count : count + 1;
    io.Set(Keys::KEY_COUNT_DAY_RATE, count == 0 ? 1 : next, true);
}

// A fresh installation stores "0" here, so until a table is chosen this gives the first table's
// stake, 10.
std::int64_t ZANGameManager::_GetMoneyBetting() {
    const std::int64_t stake = GetInt64(Keys::KEY_SELECT_TABLE);
    // No table has a stake of 0 or less: such a value is damage, and dealt
    // at it would pay the losers.
    return stake > 0 ? stake : ZANConfig::KEY_MONEY_PLAYER::KEY_GET_MONEY_BET[0];
}
// Stores the amount unchecked; the rule that a stake is positive is applied when it is read back.
void ZANGameManager::_SetMoneyBetting(std::int64_t Money) {
    SetInt64(Keys::KEY_SELECT_TABLE, Money);
}

int ZANGameManager::_GetPlaying() {
    return Store().GetInt(Keys::KEY_ZAN_PLAYING, 0);
}
void ZANGameManager::_SetPlaying(int index, bool save) {
    // Only the parity of index is kept: 3 and -1 store 1, 2 and 0 store 0. The test is against 0
    // and not 1 because -1 % 2 is -1 in C++.
    Store().Set(Keys::KEY_ZAN_PLAYING, index % 2 != 0 ? 1 : 0, save);
}

// Robot names are stored as positions in the list of ten, which GetNameBotInList turns into text.
// A missing key reads as 0, the first name.
int ZANGameManager::_GetNameBot_1() {
    return Store().GetInt(Keys::KEY_ROBOT_01_NAME_INDEX, 0);
}
int ZANGameManager::_GetNameBot_2() {
    return Store().GetInt(Keys::KEY_ROBOT_02_NAME_INDEX, 0);
}
int ZANGameManager::_GetNameBot_3() {
    return Store().GetInt(Keys::KEY_ROBOT_03_NAME_INDEX, 0);
}
// Changes the name alone and leaves the avatar index as it was; AssignRobot is the way to change
// both.
void ZANGameManager::_SetNameBot_1(int name) {
    Store().Set(Keys::KEY_ROBOT_01_NAME_INDEX, name, true);
}
void ZANGameManager::_SetNameBot_2(int name) {
    Store().Set(Keys::KEY_ROBOT_02_NAME_INDEX, name, true);
}
void ZANGameManager::_SetNameBot_3(int name) {
    Store().Set(Keys::KEY_ROBOT_03_NAME_INDEX, name, true);
}

int ZANGameManager::_GetIndexAvatarBot_1() {
    return Store().GetInt(Keys::KEY_ROBOT_01_AVARTAR_INDEX, 0);
}
int ZANGameManager::_GetIndexAvatarBot_2() {
    return Store().GetInt(Keys::KEY_ROBOT_02_AVARTAR_INDEX, 0);
}
int ZANGameManager::_GetIndexAvatarBot_3() {
    return Store().GetInt(Keys::KEY_ROBOT_03_AVARTAR_INDEX, 0);
}
void ZANGameManager::_SetIndexAvatarBot_1(int index) {
    Store().Set(Keys::KEY_ROBOT_01_AVARTAR_INDEX, index, true);
}
void ZANGameManager::_SetIndexAvatarBot_2(int index) {
    Store().Set(Keys::KEY_ROBOT_02_AVARTAR_INDEX, index, true);
}
void ZANGameManager::_SetIndexAvatarBot_3(int index) {
    Store().Set(Keys::KEY_ROBOT_03_AVARTAR_INDEX, index, true);
}

// Takes a seat number, 0 for the player and 1 to 3 for the robots. Another number gives 0, which
// is also a valid avatar index, so the result does not reveal a wrong seat.
int ZANGameManager::GetIndexAvatarPlayer(int index) {
    switch (index) {
        case 0:
            return _GetIndexAvatarMainPlayer();
        case 1:
            return _GetIndexAvatarBot_1();
        case 2:
            return _GetIndexAvatarBot_2();
        case 3:
            return _GetIndexAvatarBot_3();
        default:
            return 0;
    }
}

// An index outside the list, which a damaged store can hold, gives an empty name instead of
// reading past the array.
std::string ZANGameManager::GetNameBotInList(int index) {
    const auto& names = ZANConfig::KEY_ZAN_NAME_BOT::KEY_ZAN_LIST_NAME_BOT;
    if (index < 0 || index >= static_cast<int>(names.size())) {
        return "";
    }
    return names[static_cast<std::size_t>(index)];
}

std::int64_t ZANGameManager::GetRateAppDialog() {
    return GetInt64(Keys::KEY_HIDE_RATTING);
}
void ZANGameManager::SetRateAppDialog(std::int64_t ticks) {
    SetInt64(Keys::KEY_HIDE_RATTING, ticks);
}
std::int64_t ZANGameManager::GetRewardDialog() {
    return GetInt64(Keys::KEY_REWARD);
}
// With save false the new time waits for the caller's next saving write, so it can reach the file
// together with another change.
void ZANGameManager::SetRewardDialog(std::int64_t ticks, bool save) {
    SetInt64(Keys::KEY_REWARD, ticks, save);
}

int ZANGameManager::_GetOpenAppCount() {
    return Store().GetInt(Keys::KEY_COUNT_DAY_RATE, 0);
}
void ZANGameManager::_ResetOpenAppCount() {
    Store().Set(Keys::KEY_COUNT_DAY_RATE, 0, true);
}

int ZANGameManager::_GetIndexBackGround() {
    return Store().GetInt(Keys::KEY_SETTING_BACKGOUND_INDEX, 0);
}
void ZANGameManager::_SetIndexBackGround(int index) {
    Store().Set(Keys::KEY_SETTING_BACKGOUND_INDEX, index, true);
}
int ZANGameManager::_GetIndexAvatarMainPlayer() {
    return Store().GetInt(Keys::KEY_PLAYER_AVARTAR_INDEX, 0);
}
void ZANGameManager::_SetIndexAvatarMainPlayer(int index) {
    Store().Set(Keys::KEY_PLAYER_AVARTAR_INDEX, index, true);
}
int ZANGameManager::_GetIndexCardBack() {
    return Store().GetInt(Keys::KEY_SETTING_BACKCARD_INDEX, 0);
}
void ZANGameManager::_SetIndexCardBack(int index) {
    Store().Set(Keys::KEY_SETTING_BACKCARD_INDEX, index, true);
}
int ZANGameManager::_GetIndexCardIcon() {
    return Store().GetInt(Keys::KEY_SETTING_FRONTCARD_INDEX, 0);
}
void ZANGameManager::_SetIndexCardIcon(int index) {
    Store().Set(Keys::KEY_SETTING_FRONTCARD_INDEX, index, true);
}

bool ZANGameManager::GetHint() {
    return Store().GetBool(Keys::KEY_HINT, false);
}
bool ZANGameManager::GetDragHintDone() {
    return Store().GetBool(Keys::KEY_ZAN_DRAG_HINT_DONE, false);
}

// Goes one way: the flag is set and saved, and there is no setter here that clears it.
void ZANGameManager::SetDragHintDone() {
    Store().Set(Keys::KEY_ZAN_DRAG_HINT_DONE, true, true);
}

void ZANGameManager::SetHint(bool status) {
    // Not saved at once, unlike the switches below: the change reaches the file with a later
    // saving write.
    Store().Set(Keys::KEY_HINT, status, false);
}

std::string ZANGameManager::GetSkillRecord() {
    return Store().GetString(Keys::KEY_ZAN_SKILL_RECORD, "");
}

bool ZANGameManager::GetShowExpectedPoints() {
    return Store().GetBool(Keys::KEY_SETTING_SHOW_EXPECTED_POINTS, false);
}

void ZANGameManager::SetShowExpectedPoints(bool on) {
    Store().Set(Keys::KEY_SETTING_SHOW_EXPECTED_POINTS, on, true);
}

bool ZANGameManager::GetStrongRobots() {
    return Store().GetBool(Keys::KEY_SETTING_STRONG_ROBOTS, false);
}

void ZANGameManager::SetStrongRobots(bool on) {
    Store().Set(Keys::KEY_SETTING_STRONG_ROBOTS, on, true);
}

std::string ZANGameManager::_GetCardSaving() {
    return Store().GetString(Keys::KEY_ZAN_CARD_SAVING, "");
}
// Saves at once, with no choice for the caller, while the history and statistics setters below let
// several records share one save.
void ZANGameManager::_SetCardSaving(const std::string& cardSave) {
    Store().Set(Keys::KEY_ZAN_CARD_SAVING, cardSave, true);
}
std::string ZANGameManager::GetHisToryGame() {
    return Store().GetString(Keys::KEY_ZAN_HISTORY, "");
}
void ZANGameManager::SetHistoryGame(const std::string& json, bool save) {
    Store().Set(Keys::KEY_ZAN_HISTORY, json, save);
}
std::string ZANGameManager::GetStatisticScoreBot() {
    return Store().GetString(Keys::KEY_ZAN_STATISTIC_SCORE_BOT, "");
}
void ZANGameManager::SetStatisticScoreBot(const std::string& json, bool save) {
    Store().Set(Keys::KEY_ZAN_STATISTIC_SCORE_BOT, json, save);
}
std::string ZANGameManager::GetStatisticMainPlayer() {
    return Store().GetString(Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER, "");
}
void ZANGameManager::SetStatisticMainPlayer(const std::string& json, bool save) {
    Store().Set(Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER, json, save);
}
std::string ZANGameManager::GetStatisticMainPlayerTotal() {
    return Store().GetString(Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER_TOTAL, "");
}
// This record and the statistics list describe one set of results. When results move from the list
// to the totals, set the first with save false and let the second save both.
void ZANGameManager::SetStatisticMainPlayerTotal(const std::string& json, bool save) {
    Store().Set(Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER_TOTAL, json, save);
}

// Draws until the index differs from all three robots' stored avatars, including the robot being
// replaced, so a redraw always changes it. With avatars 4, 7 and 2, a draw of 7 is rejected and a
// draw of 5 is returned. Only avatars are compared; this also keeps names apart as long as the two
// are assigned together.
int ZANGameManager::DrawFreeRobotIndex() {
    const int count = static_cast<int>(ZANConfig::KEY_ZAN_NAME_BOT::KEY_ZAN_LIST_NAME_BOT.size());
    // At most three of the ten indexes are taken, so a free one turns up.
    for (;;) {
        const int drawn = CORE::Hooks::Range(0, count);
        if (drawn != _GetIndexAvatarBot_1() && drawn != _GetIndexAvatarBot_2() &&
            drawn != _GetIndexAvatarBot_3()) {
            return drawn;
        }
    }
}

// Gives a robot, numbered from 1, the drawn index as both name and avatar. Any number other than 1
// or 2 means the third robot.
void ZANGameManager::AssignRobot(int robot, int drawn) {
    // Name and avatar are one identity: they are saved together.
    static constexpr const char* kNames[] = {Keys::KEY_ROBOT_01_NAME_INDEX,
                                             Keys::KEY_ROBOT_02_NAME_INDEX,
                                             Keys::KEY_ROBOT_03_NAME_INDEX};
    const int i = robot == 1 ? 0 : robot == 2 ? 1 : 2;
    // Held back on purpose: the avatar setter below saves, and that save carries the name with it.
    // In the opposite order the name would be left unsaved.
    Store().Set(kNames[i], drawn, false);
    switch (i) {
        case 0:
            _SetIndexAvatarBot_1(drawn);
            break;
        case 1:
            _SetIndexAvatarBot_2(drawn);
            break;
        default:
            _SetIndexAvatarBot_3(drawn);
            break;
    }
}

// Runs one after another because each draw reads the avatars stored by the ones before it; that is
// what makes the three robots differ. On a fresh installation all avatars start at 0, so none of
// the three gets index 0 in this round.
void ZANGameManager::_RandomBotFirstTime() {
    _RandomBot1();
    _RandomBot2();
    _RandomBot3();
}

// Counts robots from 0, unlike AssignRobot and _RandomChipForBot, which count from 1: index 0 here
// is the robot in seat 1. Other values do nothing.
void ZANGameManager::_RandomBot(int index) {
    switch (index) {
        case 0:
            _RandomBot1();
            break;
        case 1:
            _RandomBot2();
            break;
        case 2:
            _RandomBot3();
            break;
        default:
            break;
    }
}

void ZANGameManager::_RandomBot1() {
    AssignRobot(1, DrawFreeRobotIndex());
}
void ZANGameManager::_RandomBot2() {
    AssignRobot(2, DrawFreeRobotIndex());
}
void ZANGameManager::_RandomBot3() {
    AssignRobot(3, DrawFreeRobotIndex());
}

void ZANGameManager::_RandomChipFirstTimeForBot() {
    for (int seat = 1; seat <= 3; ++seat) {
        _RandomChipForBot(seat);
    }
}

// Gives the robot in a seat a new balance, replacing the old one, and saves it. Seats above 3 fall
// to robot 3, following ChipKey.
void ZANGameManager::_RandomChipForBot(int index) {
    if (index < 1) {
        return;  // seat 0 is the player, whose chips are never drawn
    }
    const int factor = DrawChipFactor();
    // The stake is read now, so the table has to be chosen before the chips are drawn. A stake of
    // 2000 and a factor of 45 give 90000 chips. The listed stakes fit easily, but a stored stake
    // can be any positive 64-bit number, so the product stops at the limit instead of overflowing.
    ZANChipManager::_SetChipPlayer(index, CORE::SaturatingMul(_GetMoneyBetting(), factor));
}

void ZANGameManager::DoWhenWSDone() {
    ZANController::Instance().Initialize();
}

// Returns the live manager, or a stand-alone object when there is none, so callers always get a
// usable reference. The getters and setters work on the store, so they give the same answers
// through either.
ZANGameManager& GameManager() {
    if (ZANGameManager* m = ZANGameManager::instance.get()) {
        return *m;
    }
    // Built on the first call that needs it and kept until the program ends. It is not registered
    // here, so it neither becomes the instance nor counts as an opening.
    static ZANGameManager detached;
    return detached;
}

}  // namespace NUX::TARVIO
