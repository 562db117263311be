/*
 * Checks how a thirteen-card hand is classified as one of the special kinds, with a table of card
 * strings and expected results. Each string becomes a collection and goes to the shared ZANLogic
 * instance; the text of the cards is printed on failure.
 */
#include <gtest/gtest.h>

#include "game/logic/ZANLogic.h"
#include "tests/support/Cards.h"

namespace NUX::TARVIO {
namespace {

TEST(CheckTypeFullCardsTest, SpecialHands) {
    struct Case {
        const char* cards;
        ZANFullCardType type;
    };
    // Where a hand fits several kinds, the expected value fixes which one wins. Other entries sit
    // one card from a match: 8s changed to 2s turns AllBig into Unknown. For SuperStraightFlush an
    // Ace may end a run, as in Q K A, or start one, as in A 2 3, but 2 K A does not wrap round.
    const Case cases[] = {
        {"2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As", ZANFullCardType::DragonKing},
        {"2h 3s 4s 5d 6s 7c 8s 9s 10s Js Qs Ks As", ZANFullCardType::Dragon},
        // All royal wins over three fours of a kind and over all big.
        {"Js Jh Jd Jc Qs Qh Qd Qc Ks Kh Kd Kc Ah", ZANFullCardType::AllRoyal},
        {"Js Jh Jd Qc Qs Qh Kd Kc Ks Ah Ad Ac As", ZANFullCardType::AllRoyal},
        // Three fours of a kind wins over all small.
        {"2s 2h 2d 2c 3s 3h 3d 3c 4s 4h 4d 4c 7h", ZANFullCardType::TripleQuartet},
        {"8s 8h 9d 9c 10s 10h Jd Jc Qs Qh Kd Kc Ah", ZANFullCardType::AllBig},
        {"2s 8h 9d 9c 10s 10h Jd Jc Qs Qh Kd Kc Ah", ZANFullCardType::Unknown},
        {"2s 2h 3d 3c 4s 4h 5d 5c 6s 6h 7d 7c 7h", ZANFullCardType::AllSmall},
        {"3h 4h 5h 6h 8h 10h Qh 3d 5d 7d 9d Jd Kd", ZANFullCardType::SingleColor},
        {"3d 4h 5h 6h 8h 10h 5d 7d 9d Jd Kd Qd Ad", ZANFullCardType::SingleColor},
        {"3s 4c 5s 6c 8s 10c Qs 3c 5c 7s 9c Js Kc", ZANFullCardType::SingleColor},
        // Same colour split but one suit of each colour: no.
        {"3s 4h 5s 6h 8s 10h Qs 3h 5h 7s 9h Js Kh", ZANFullCardType::Unknown},
        {"3s 3h 3d 5c 5s 5h 9d 9c 9s Kh Kd Kc 2s", ZANFullCardType::FourThirce},
        {"3s 3h 3d 5c 5s 5h 9d 9c 9s Kh Kd Kc Ks", ZANFullCardType::FourThirce},
        {"3s 3h 4d 5c 5s 5h 9d 9c 9s Kh Kd Kc 2s", ZANFullCardType::Unknown},
        {"Qc Kc Ac 5h 6h 7h 8h 9h 10d Jd Qd Kd Ad", ZANFullCardType::SuperStraightFlush},
        {"2c Kc Ac 5h 6h 7h 8h 9h 10d Jd Qd Kd Ad", ZANFullCardType::Unknown},
        {"Ac 2c 3c As 2s 3s 4s 5s 2h 3h 4h 5h 6h", ZANFullCardType::SuperStraightFlush},
        {"3s 4h 5d 7c 8s 9h Jd Qc Ks Ah 2d 3c 4s", ZANFullCardType::Unknown},
        // Wrong sizes.
        {"2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks", ZANFullCardType::Unknown},
        {"", ZANFullCardType::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZANLogic::Instance().CheckTypeFullCards(Collection(testcards::Mask(c.cards))),
                  c.type)
            << c.cards;
    }
}

}  // namespace
}  // namespace NUX::TARVIO
