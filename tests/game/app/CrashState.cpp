/*
 * Reads the game's stored state out of a data folder, edits it, and judges whether one run changed
 * it only in ways the rules allow. Read turns prefs.json into a Saved; CheckRun takes the
 * snapshots from before and after a run and returns the first broken rule as text, or "" when
 * there is none. The turning point is the newest history entry: if it is not new, the deal and
 * balances must stand, apart from a few allowed changes; if it is, Score works the match out again
 * from the recorded rows, and the balances, results and history must agree with it.
 */
#include "tests/game/app/CrashState.h"

#include <algorithm>
#include <numeric>

#include "core/Collection.h"
#include "core/io/IOManager.h"
#include "core/io/StoredNumber.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/PreferencesFormat.h"
#include "game/logic/Showdown.h"
#include "game/logic/SpecialArrangement.h"
#include "game/logic/ZANController.h"
#include "game/logic/ZANGameLogic.h"
#include "game/logic/ZANLogic.h"
#include "game/logic/ZANRules.h"
#include "game/state/MatchRecords.h"
#include "game/state/ZANConfig.h"

namespace NUX::TARVIO::crash {
namespace {

using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;
using Money = ZANConfig::KEY_MONEY_PLAYER;

// Indexed by seat: 0 is the player, 1 to 3 the robots. Balances, results and the blocks of 13
// cards use the same order.
constexpr const char* kChipKeys[4] = {Keys::KEY_PLAYER_CHIP, Keys::KEY_ROBOT_01_CHIP,
                                      Keys::KEY_ROBOT_02_CHIP, Keys::KEY_ROBOT_03_CHIP};
// Indexed by robot, without the player, so entry r belongs to seat r + 1.
constexpr const char* kNameKeys[3] = {Keys::KEY_ROBOT_01_NAME_INDEX, Keys::KEY_ROBOT_02_NAME_INDEX,
                                      Keys::KEY_ROBOT_03_NAME_INDEX};
constexpr const char* kAvatarKeys[3] = {Keys::KEY_ROBOT_01_AVARTAR_INDEX,
                                        Keys::KEY_ROBOT_02_AVARTAR_INDEX,
                                        Keys::KEY_ROBOT_03_AVARTAR_INDEX};
constexpr std::int64_t kNewGameFee = 10000;

// Scrambles names as the game does; it never writes anywhere.
NUX::CORE::IOManager& Names() {
    // Declared before the manager built on it: function statics are destroyed in reverse order, so
    // the store outlives its user.
    static engine::MemoryPreferences nowhere;
    static NUX::CORE::IOManager names(nowhere);
    return names;
}

// Sets one bit for each card, so the order within the range is lost: cards 3 and 5 give 8 + 32 =
// 40 either way round. Card numbers must lie in 0 to 63 for the shift to be valid. A list that is
// too short gives fewer bits, not a read past its end.
std::uint64_t Mask(const std::vector<std::int32_t>& cards, std::size_t from, std::size_t count) {
    std::uint64_t mask = 0;
    for (std::size_t i = from; i < from + count && i < cards.size(); ++i) {
        mask |= 1ull << cards[i];
    }
    return mask;
}

int Sum(const std::array<std::int32_t, 10>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// The time tells apart two matches that happen to hold the same cards.
bool SameMatch(const Records::History& a, const Records::History& b) {
    return a.ticksTime == b.ticksTime && a.indexCard == b.indexCard;
}

// A missing deal equals nothing, not even another missing one. The confirmed rows are left out of
// the comparison, so a player who confirms during a run still has the same deal.
bool SameDeal(const std::optional<Records::CardSave>& a,
              const std::optional<Records::CardSave>& b) {
    return a && b && a->indexCard == b->indexCard && a->moneyBet == b->moneyBet;
}

// A robot's seat as the table choice or a replacement leaves it.
bool FreshRobot(const Saved& after, int r) {
    const std::int64_t chips = after.chips[static_cast<std::size_t>(r + 1)];
    // A stake of 500 allows 15000 to 49500 in steps of 500. The test for a positive stake comes
    // first because it guards the remainder against division by zero.
    return after.stake > 0 && chips % after.stake == 0 && chips >= 30 * after.stake &&
           chips <= 99 * after.stake;
}

// What the rows of the newest history entry score, as the table scored them.
ShowdownResult Score(const Records::History& h, std::int64_t stake) {
    ZANController::Instance().Initialize();
    ShowdownInput input;
    const ZANLogic& logic = ZANLogic::Instance();
    for (std::size_t s = 0; s < 4; ++s) {
        // Seat 2 starts at 26: its rows are cards 26 to 30, 31 to 35 and 36 to 38.
        const std::size_t at = 13 * s;
        input.stages[s] = Stage(Mask(h.indexCard, at, 5), Mask(h.indexCard, at + 5, 5),
                                Mask(h.indexCard, at + 10, 3));
        input.fullTypes[s] = logic.CheckTypeFullCards(Mask(h.indexCard, at, 13));
    }
    // Rows matter here only when the player's 13 cards have no type as a whole; otherwise the
    // arrangement and the busted flag keep their defaults. Robots' rows are not tested for being
    // busted.
    if (input.fullTypes[0] == ZANFullCardType::Unknown) {
        static const ZANGameLogic gameLogic;
        input.playerArrangement = SpecialArrangement(input.stages[0], gameLogic);
        ZANRules& rules = ZANRules::Instance();
        const Stage& p = input.stages[0];
        // The back must beat the middle and the middle must beat the front, while the back need
        // only not be smaller than the front. Failing one of the three makes the player busted.
        input.playerBusted = !(rules.IsLhsBiggerThanRhs(p.back, p.middle) &&
                               !rules.IsLhsSmallerThanRhs(p.back, p.front) &&
                               rules.IsLhsBiggerThanRhs(p.middle, p.front));
    }
    input.stake = stake;
    return ScoreShowdown(input);
}

std::string Seat(int s) {
    return s == 0 ? "the player" : "robot " + std::to_string(s);
}

}  // namespace

// Has three outcomes: no file gives a Saved with exists false, a file that cannot be read or
// parsed gives nullopt with the reason, and otherwise the Saved is filled. A caller must therefore
// look at exists as well as at the optional, and must pass a real error string, as it is written
// through.
std::optional<Saved> Read(const std::filesystem::path& folder, std::string* error) {
    Saved saved;
    const std::filesystem::path file = folder / "prefs.json";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        return saved;
    }
    std::string text;
    if (!engine::ReadWholeFile(file, &text, engine::kMaxPreferencesBytes, error)) {
        return std::nullopt;
    }
    engine::Result<engine::PreferenceMap> decoded = engine::DecodePreferences(text);
    if (!decoded) {
        *error = "prefs.json does not parse: " + decoded.error();
        return std::nullopt;
    }
    saved.exists = true;
    saved.values = decoded.value();
    // The decoded values go into a store in memory, so IOManager can look up its scrambled keys
    // without opening the file itself.
    engine::MemoryPreferences store(saved.values);
    NUX::CORE::IOManager io(store);
    for (std::size_t s = 0; s < 4; ++s) {
        // The text is kept beside the number so that a balance never stored can be told from a
        // stored 0, and so that messages quote what was in the file.
        saved.chipText[s] = io.GetString(kChipKeys[s], "");
        saved.chips[s] = NUX::CORE::ParseStoredInt64(saved.chipText[s]);
    }
    saved.playing = io.GetInt(Keys::KEY_ZAN_PLAYING, 0);
    saved.stake = NUX::CORE::ParseStoredInt64(io.GetString(Keys::KEY_SELECT_TABLE, ""));
    saved.deal = Records::CardSave::FromJson(io.GetString(Keys::KEY_ZAN_CARD_SAVING, ""));
    saved.history = Records::ListHistory::FromJson(io.GetString(Keys::KEY_ZAN_HISTORY, ""));
    saved.resultList = Records::ListStatisticMainPlayer::FromJson(
                           io.GetString(Keys::KEY_ZAN_STATISTIC_MAIN_PLAYER, ""))
                           .statistics;
    saved.results = saved.resultList.size();
    saved.bots =
        Records::StatisticScoreBot::FromJson(io.GetString(Keys::KEY_ZAN_STATISTIC_SCORE_BOT, ""));
    for (std::size_t r = 0; r < 3; ++r) {
        saved.robotName[r] = io.GetInt(kNameKeys[r], 0);
        saved.robotAvatar[r] = io.GetInt(kAvatarKeys[r], 0);
    }
    saved.reward = io.GetString(Keys::KEY_REWARD, "");
    // For these two markers it is the key's presence that counts, not its value. The store is
    // asked directly, so the key has to be scrambled by hand first.
    saved.rewardOffered = store.HasKey(io.ParseKey(Keys::KEY_REWARD_FISRT_TIME));
    saved.firstChips = store.HasKey(io.ParseKey(Keys::KEY_ZAN_FIRST_TIME_REICEVE_CHIP));
    return saved;
}

// The keys in values must already be scrambled, as they are in Saved::values and after SetString
// or SetInt.
void Write(const std::filesystem::path& folder, const engine::PreferenceMap& values) {
    std::string error;
    engine::WriteFileAtomically(folder / "prefs.json", engine::EncodePreferences(values), &error);
}

// Replaces the value if the key is there. Balances and the stake are read back as text, so they
// are set with this one; the playing flag and the robots' name and avatar indexes are read as ints
// and need SetInt.
void SetString(engine::PreferenceMap& values, const char* key, const std::string& value) {
    values[Names().ParseKey(key)] = value;
}

void SetInt(engine::PreferenceMap& values, const char* key, int value) {
    values[Names().ParseKey(key)] = value;
}

std::vector<std::string> Leftovers(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const std::filesystem::path& place : {folder, folder / "promote-res"}) {
        // The error_code forms do not throw: a place that is missing sets ec and is passed over,
        // and opening the next place sets ec afresh. Subfolders are not entered.
        for (std::filesystem::directory_iterator it(place, ec), end; !ec && it != end;
             it.increment(ec)) {
            const std::string name = it->path().filename().string();
            // Most marks are looked for anywhere in the name, because more may follow them, as in
            // "prefs.json.tmp-123-0". The write check's name has to start with its mark, which is
            // what rfind with position 0 tests.
            if (name.find(".tmp-") != std::string::npos || name.rfind(".tarvio-write", 0) == 0 ||
                name.find(".part") != std::string::npos ||
                name.find(".corrupt-") != std::string::npos ||
                name.find(".damaged-") != std::string::npos) {
                found.push_back(name);
            }
        }
    }
    return found;
}

// The order of the checks matters: later ones lean on what earlier ones ruled out, and settled
// stays false on a return before the histories are compared. The facts must be true to the run,
// since they decide which changes count as allowed: without giftOffered, a claimed gift shows up
// as a wrong balance.
std::string CheckRun(const Saved& before, const Saved& after, const RunFacts& facts,
                     bool* settled) {
    *settled = false;
    // A run killed before its first save leaves no file, which is fine only if there was none
    // before.
    if (!after.exists) {
        return before.exists ? "prefs.json is gone" : "";
    }
    // A robot's name and avatar carry the same index under two keys, so a difference means that
    // only half of a replacement was stored.
    for (int r = 0; r < 3; ++r) {
        if (after.robotName[static_cast<std::size_t>(r)] !=
            after.robotAvatar[static_cast<std::size_t>(r)]) {
            return Seat(r + 1) + "'s name and avatar are two identities";
        }
    }
    if (after.firstChips && after.chipText[0].empty()) {
        return "the first chips were marked as given without the chips";
    }
    // A claim stamps its time; a first start's "0" is no claim.
    const bool claimed = facts.giftOffered && after.reward != before.reward && after.reward != "0";
    if (before.firstChips && !after.firstChips) {
        return "the first chips' marker went";
    }
    if (!before.firstChips) {
        // A first start, or one cut short before its chips: the first chips,
        // perhaps the gift; no match yet.
        const std::int64_t given = Money::KEY_GET_MONEY_PLAYER[0];
        // Without the marker in after, the run was cut short before the first chips were given,
        // and the balance is not judged.
        const std::int64_t want = given + (claimed ? Money::KEY_GET_MONEY_PLAYER[1] : 0);
        if (after.firstChips && after.chips[0] != want) {
            return "a first start left " + after.chipText[0] + " chips, not " +
                   std::to_string(want);
        }
        return after.history.histories.empty() ? "" : "a first start recorded a match";
    }

    // The player's balance as the run found it, once the gift was taken.
    std::int64_t base = before.chips[0];
    if (claimed) {
        base += Money::KEY_GET_MONEY_PLAYER[1];
    }
    // Only the growth of this total matters: none without a settlement, three with one.
    const int won = Sum(before.bots.Win) + Sum(before.bots.Lose);
    const int wonAfter = Sum(after.bots.Win) + Sum(after.bots.Lose);
    *settled = !after.history.histories.empty() &&
               (before.history.histories.empty() ||
                !SameMatch(after.history.histories.front(), before.history.histories.front()));
    if (!*settled) {
        if (after.results != before.results || wonAfter != won) {
            return "results were recorded without a match in the history";
        }
        // Asking for a new game is not enough: the saved match must also be gone or replaced. A
        // run killed before that point must still have the old match, and no fee is expected of
        // it.
        const bool newGame = facts.newGame && before.playing == 1 &&
                             (after.playing == 0 || !SameDeal(after.deal, before.deal));
        if (before.playing == 1 && !newGame) {
            if (after.playing != 1 || !SameDeal(after.deal, before.deal)) {
                return "an unsettled match was not kept: same 52 cards, same stake";
            }
            // before.deal can be read here because SameDeal above is true only when both deals
            // exist.
            if (facts.resumed && after.stake != before.deal->moneyBet) {
                return "the resumed match is not at its stake";
            }
        }
        if (after.playing == 1 && (!after.deal || after.deal->moneyBet != after.stake)) {
            return "a match is on without a whole deal at the table's stake";
        }
        // The fee is capped at the balance: 25000 becomes 15000, while 4000 pays 4000 and becomes
        // 0. A balance below 0 pays nothing.
        const std::int64_t want =
            newGame ? base - std::clamp(base, std::int64_t{0}, kNewGameFee) : base;
        // A balance under 50 may be topped up, but the run may also have ended before that, so
        // both amounts are accepted.
        const bool toppedUp = want < 50 && after.chips[0] == want + Money::KEY_GET_MONEY_PLAYER[3];
        if (after.chips[0] != want && !toppedUp) {
            return "the player's balance went from " + before.chipText[0] + " to " +
                   after.chipText[0] + " with no match settled (" + std::to_string(want) +
                   " expected)";
        }
        for (int r = 0; r < 3; ++r) {
            const std::size_t s = static_cast<std::size_t>(r + 1);
            // The name needs no comparison of its own, as it was found equal to the avatar above.
            // A new identity with the old balance is not the same robot and must pass as a fresh
            // one.
            const bool same = after.chips[s] == before.chips[s] &&
                              after.robotAvatar[s - 1] == before.robotAvatar[s - 1];
            if (!same && !FreshRobot(after, r)) {
                return Seat(r + 1) + "'s balance went from " + before.chipText[s] + " to " +
                       after.chipText[s] + " with no match settled and no new robot";
            }
        }
        return "";
    }

    // One settlement, exactly as the rows recorded for the saved deal score.
    if (before.playing != 1 || !before.deal) {
        return "a match was settled that was never dealt";
    }
    const Records::History& h = after.history.histories.front();
    const Records::CardSave& deal = *before.deal;
    for (std::size_t s = 0; s < 4; ++s) {
        // Compared as sets, since the player may have moved cards between rows after the deal was
        // saved; what must not change is which 13 cards each seat holds.
        if (Mask(h.indexCard, 13 * s, 13) != Mask(deal.indexCard, 13 * s, 13)) {
            return "the settled match's cards of " + Seat(static_cast<int>(s)) +
                   " are not the saved deal's";
        }
    }
    // Here order does count: once the rows are confirmed, the history must start with them card
    // for card.
    if (deal.Confirmed() &&
        !std::equal(deal.indexConfirmed.begin(), deal.indexConfirmed.end(), h.indexCard.begin())) {
        return "the settled match is not played with the rows the player confirmed";
    }
    // Scored at the stake saved with the deal, because after.stake may already be that of a table
    // chosen later.
    const ShowdownResult result = Score(h, deal.moneyBet);
    const std::array<std::int64_t, 4> start = {base, before.chips[1], before.chips[2],
                                               before.chips[3]};
    // The gift is part of the player's starting balance only; the robots start from what was
    // stored before the run.
    for (std::size_t s = 0; s < 4; ++s) {
        const std::int64_t want = SettledBalance(start[s], result.chips[s]);
        if (h.moneyPlayer[s] != want) {
            return "the settlement gave " + Seat(static_cast<int>(s)) + " " +
                   std::to_string(h.moneyPlayer[s]) + " chips, not " + std::to_string(want);
        }
    }
    // One more result; a list at its cap gives its oldest to the totals.
    if (after.results != before.results + 1 &&
        !(after.results == before.results &&
          after.results == Records::ListStatisticMainPlayer::kMaxEntries)) {
        return "a settlement without exactly one more result";
    }
    // The entry's own time is passed in because the run alone knows it; the comparison below
    // covers only the wins, losses and chips.
    const Records::StatisticMainPlayer want =
        MatchRecords::PlayerResult(result.chips[0], after.resultList.front().tickTime);
    const Records::StatisticMainPlayer& got = after.resultList.front();
    if (got.win != want.win || got.lose != want.lose || got.chipWin != want.chipWin ||
        got.chipLose != want.chipLose) {
        return "the newest result is not the settlement's";
    }
    if (wonAfter != won + 3) {
        return "a settlement without one more result for each robot";
    }
    if (after.chips[0] != h.moneyPlayer[0]) {
        return "the player's balance changed after the settlement";
    }
    for (int r = 0; r < 3; ++r) {
        const std::size_t s = static_cast<std::size_t>(r + 1);
        // A robot, unlike the player, may have been replaced since the settlement, so a fresh
        // balance is accepted too.
        if (after.chips[s] != h.moneyPlayer[s] && !FreshRobot(after, r)) {
            return Seat(r + 1) + "'s balance changed after the settlement";
        }
    }
    // A new deal may already be saved, but the old one still marked as playing could be settled a
    // second time.
    if (after.playing == 1 && SameDeal(after.deal, before.deal)) {
        return "the settled match is still to be played";
    }
    return "";
}

}  // namespace NUX::TARVIO::crash
