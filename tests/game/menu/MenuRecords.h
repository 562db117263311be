#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "core/Collection.h"
#include "game/logic/ZANController.h"
#include "game/logic/ZANGameLogic.h"
#include "game/state/MatchRecords.h"
#include "game/state/ZANGamePlayRecords.h"

namespace NUX::TARVIO::testing {

using Records = ZANGamePlayRecords;

// A finished match as the table records it: a deal from `seed`, every seat
// arranged by the robots' search, names, avatars and balances given.
inline Records::History ArrangedMatch(std::uint32_t seed, std::int64_t ticks, int faceStyle = 1) {
    ZANController::Instance().Initialize();
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i) {
        deck[static_cast<std::size_t>(i)] = i;
    }
    std::mt19937 rng(seed);
    std::shuffle(deck.begin(), deck.end(), rng);
    const ZANGameLogic logic;
    std::array<Stage, 4> stages;
    for (std::size_t s = 0; s < 4; ++s) {
        std::uint64_t hand = 0;
        for (std::size_t i = 0; i < 13; ++i) {
            hand |= 1ull << deck[s * 13 + i];
        }
        stages[s] = logic._AIGetStageMax(Collection(hand));
    }
    // The player's panel: back, middle, front as the search arranged them.
    std::array<std::int32_t, 13> panel{};
    std::size_t at = 0;
    for (const Collection* row : {&stages[0].back, &stages[0].middle, &stages[0].front}) {
        for (int card : row->GetCardsIndex()) {
            panel[at++] = card;
        }
    }
    Records::History h;
    h.indexCard = MatchRecords::HistoryCards(panel, stages);
    h.indexCardIcon = faceStyle;
    h.indexAvatarPlayer = {3, 1, 6, 9};
    h.namePlayer = {"You", "Jack", "Ava", "Mia"};
    h.ticksTime = ticks;
    h.moneyPlayer = {12500, 48000, 1200, 305000};
    return h;
}

// A player's result of one match.
inline Records::StatisticMainPlayer Result(std::int64_t chips, std::int64_t ticks) {
    return MatchRecords::PlayerResult(chips, ticks);
}

}  // namespace NUX::TARVIO::testing
