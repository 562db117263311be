#pragma once

#include <string>

#include "game/logic/Stage.h"
#include "tests/support/Cards.h"

// "back | middle | front" with each row's cards in ascending index.
inline std::string StageText(const NUX::TARVIO::Stage& s) {
    return testcards::Describe(s.back.Mask()) + " | " + testcards::Describe(s.middle.Mask()) +
           " | " + testcards::Describe(s.front.Mask());
}
