#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/crypto/BuildKeys.h"
#include "game/state/ConfigUrls.h"

namespace NUX::TARVIO {

// The game's constant tables: stored key names, robot names, chip amounts and
// stakes, notification texts, and the build's pass phrases and addresses.
struct ZANConfig {
    // Every stored key; each constant's value is its own name.
    struct KEY_ZAN_SAVE_DATA {
#define NUX_STORED_KEY(name) static constexpr const char* name = #name
        NUX_STORED_KEY(KEY_ZAN_FIRST_TIME_TO_PLAY);
        NUX_STORED_KEY(KEY_SETTING_SOUND_ENABLE);
        NUX_STORED_KEY(KEY_SETTING_MUSIC_ENABLE);
        NUX_STORED_KEY(KEY_HIDE_RATTING);
        NUX_STORED_KEY(KEY_REWARD);
        NUX_STORED_KEY(KEY_COUNT_DAY_RATE);
        NUX_STORED_KEY(KEY_SETTING_BACKGOUND_INDEX);
        NUX_STORED_KEY(KEY_PLAYER_AVARTAR_INDEX);
        NUX_STORED_KEY(KEY_SETTING_FRONTCARD_INDEX);
        NUX_STORED_KEY(KEY_SETTING_BACKCARD_INDEX);
        NUX_STORED_KEY(KEY_ZAN_PLAYING);
        NUX_STORED_KEY(KEY_SELECT_TABLE);
        NUX_STORED_KEY(KEY_ZAN_CARD_SAVING);
        NUX_STORED_KEY(KEY_ZAN_HISTORY);
        NUX_STORED_KEY(KEY_ZAN_STATISTIC_SCORE_BOT);
        NUX_STORED_KEY(KEY_ZAN_STATISTIC_MAIN_PLAYER);
        // The all-time totals of the player's results the statistics list
        // no longer holds (older than its 30 days); absent until the first
        // result is folded into them.
        NUX_STORED_KEY(KEY_ZAN_STATISTIC_MAIN_PLAYER_TOTAL);
        NUX_STORED_KEY(KEY_ZAN_EXIT_BUTTON);
        NUX_STORED_KEY(KEY_ZAN_RATE_NOW);
        NUX_STORED_KEY(KEY_ZAN_NO_THANKS);
        NUX_STORED_KEY(KEY_ZAN_REMIND_ME_LATER);
        NUX_STORED_KEY(KEY_HINT);
        NUX_STORED_KEY(KEY_ROBOT_01_NAME_INDEX);
        NUX_STORED_KEY(KEY_ROBOT_02_NAME_INDEX);
        NUX_STORED_KEY(KEY_ROBOT_03_NAME_INDEX);
        NUX_STORED_KEY(KEY_ROBOT_01_AVARTAR_INDEX);
        NUX_STORED_KEY(KEY_ROBOT_02_AVARTAR_INDEX);
        NUX_STORED_KEY(KEY_ROBOT_03_AVARTAR_INDEX);
        NUX_STORED_KEY(KEY_ZAN_FIRST_TIME_REICEVE_CHIP);
        NUX_STORED_KEY(KEY_PLAYER_CHIP);
        NUX_STORED_KEY(KEY_ROBOT_01_CHIP);
        NUX_STORED_KEY(KEY_ROBOT_02_CHIP);
        NUX_STORED_KEY(KEY_ROBOT_03_CHIP);
        NUX_STORED_KEY(KEY_REWARD_FISRT_TIME);
        NUX_STORED_KEY(KEY_ZAN_DOUBLE_CONTINUE);
        // 1 once the player has swapped two cards by dragging (the panel's
        // hint is then never shown again); absent until then.
        NUX_STORED_KEY(KEY_ZAN_DRAG_HINT_DONE);
        // 1 while the panel shows what each arrangement is worth; absent
        // (off) until the player first turns it on.
        NUX_STORED_KEY(KEY_SETTING_SHOW_EXPECTED_POINTS);
        // 1 while the robots arrange with the strong robot; absent (the
        // game's robot) until the player first turns it on.
        NUX_STORED_KEY(KEY_SETTING_STRONG_ROBOTS);
        // How close the player comes to each deal's best split (SkillRecord);
        // absent until the first match is settled.
        NUX_STORED_KEY(KEY_ZAN_SKILL_RECORD);
#undef NUX_STORED_KEY
    };

    struct KEY_ZAN_NAME_BOT {
        static constexpr std::array<const char*, 10> KEY_ZAN_LIST_NAME_BOT = {
            "Marry", "Jack", "Kong", "King", "Love", "Jessica", "Ava", "Sophia", "Luke", "Mia"};
    };

    struct KEY_MONEY_PLAYER {
        // First chips, daily reward, reward video, top-up below 50.
        static constexpr std::array<std::int32_t, 4> KEY_GET_MONEY_PLAYER = {1000, 500, 200, 100};
        // Stakes of the eleven tables.
        static constexpr std::array<std::int64_t, 11> KEY_GET_MONEY_BET = {
            10,       100,       500,        2000,        10000,       100000,
            10000000, 100000000, 2000000000, 50000000000, 200000000000};
    };

    struct KEY_TEXT_NOTIFICATION {
        static constexpr std::array<const char*, 3> KEY_STR_NOTIFICATION = {
            "Welcome to Tarvio Game", "Hello Tarvio", "Tarvio - play and win"};
        static constexpr const char* KEY_STR_NAME_GAME = "Tarvio - Chinese Poker";
    };

    // Halves of the bundle pass phrase (set at build time).
    struct KEY_DATA {
        static constexpr std::string_view KEY_DATA_PART_1 = UTILS::BuildKeys::kDataPart1;
        static constexpr std::string_view KEY_DATA_PART_2 = UTILS::BuildKeys::kDataPart2;
    };

    // Halves of the bundle file-name pass phrase (set at build time).
    struct KEY_NAME {
        static constexpr std::string_view KEY_NAME_PART_1 = UTILS::BuildKeys::kNamePart1;
        static constexpr std::string_view KEY_NAME_PART_2 = UTILS::BuildKeys::kNamePart2;
    };

    // Configured addresses (set at build time).
    struct KEY_OPEN_URL {
        static constexpr const char* KEY_OPEN_URL_RATE_ANDROID = ConfigUrls::kRateAndroid;
        static constexpr const char* KEY_OPEN_URL_FACEBOOK = ConfigUrls::kFacebook;
        static constexpr const char* KEY_OPEN_URL_RATE_IOS = ConfigUrls::kRateIos;
    };
};

}  // namespace NUX::TARVIO
