#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/MemoryPreferences.h"
#include "game/state/ZANGamePlayRecords.h"

// What the crash tests read of a data folder between runs of the game, and
// the invariants a run must keep whatever moment it was killed at.
namespace NUX::TARVIO::crash {

using Records = ZANGamePlayRecords;

// The stored state the invariants speak of, read from prefs.json.
struct Saved {
    bool exists = false;
    std::array<std::string, 4> chipText;  // as stored ("" when none)
    std::array<std::int64_t, 4> chips{};
    int playing = 0;
    std::int64_t stake = 0;
    std::optional<Records::CardSave> deal;
    Records::ListHistory history;
    std::size_t results = 0;  // entries of the statistics list
    std::vector<Records::StatisticMainPlayer> resultList;
    Records::StatisticScoreBot bots;
    std::array<int, 3> robotName{}, robotAvatar{};
    std::string reward;  // the daily gift's time, as stored
    bool rewardOffered = false;
    bool firstChips = false;
    engine::PreferenceMap values;  // everything, by scrambled key
};

// Reads the folder's prefs.json without touching anything in the folder.
// nullopt, with the reason, when the file is there but does not parse.
std::optional<Saved> Read(const std::filesystem::path& folder, std::string* error);

// Writes `saved.values` back as the game would (the crash tests' own edits
// between runs: settings, a refill of chips).
void Write(const std::filesystem::path& folder, const engine::PreferenceMap& values);

// Stored values by plain key name, for edits.
void SetString(engine::PreferenceMap& values, const char* key, const std::string& value);
void SetInt(engine::PreferenceMap& values, const char* key, int value);

// The files a killed write may leave: temporaries of any file, write checks.
std::vector<std::string> Leftovers(const std::filesystem::path& folder);

// What a run may have done besides the match, known to the test that ran it.
struct RunFacts {
    bool giftOffered = false;  // the daily gift was there to claim
    bool newGame = false;      // the run's script started a new game over a saved one
    bool resumed = false;      // the run's script resumed the saved match
};

// Every stored change from `before` to `after` is accounted for: a
// settlement (at most one, exactly as ScoreShowdown scores the recorded
// rows of the saved deal, clamped at 0, with one more history entry,
// statistics result and three robot results), the daily gift, a new game's
// fee, a table choice or a robot's replacement (new identity, stake x 30 to
// 99), a new deal; and a saved match nobody settled is still there, the
// same cards at the same stake. "" when so, else what is wrong.
// `settled` tells whether a settlement happened.
std::string CheckRun(const Saved& before, const Saved& after, const RunFacts& facts, bool* settled);

}  // namespace NUX::TARVIO::crash
