// The scoring page and the rules text are drawn by the forge from their own
// strings; every number they show must be what the scoring pays.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/logic/Showdown.h"
#include "game/logic/ZANLogic.h"
#include "game/logic/ZANScoreCard.h"
#include "tests/support/Cards.h"
#include "tools/forge/HelpPages.h"

namespace NUX::TARVIO {
namespace {

using testcards::Mask;

constexpr int kScoringPage = 2;

// The "  name: text" lines of the scoring page's section that starts with `head`.
std::map<std::string, std::string> Section(const std::string& head) {
    std::istringstream page(forge::HelpText(kScoringPage));
    std::map<std::string, std::string> entries;
    std::string line;
    bool in = false;
    while (std::getline(page, line)) {
        if (line.rfind(head, 0) == 0) {
            in = true;
        } else if (in && line.rfind("  ", 0) == 0) {
            const std::size_t colon = line.rfind(": ");
            entries[line.substr(2, colon - 2)] = line.substr(colon + 2);
        } else if (in) {
            break;
        }
    }
    return entries;
}

// Rows of each kind the page names; "Any other row" stands for every kind the
// page does not name. A front row is three cards, so the five-card kinds
// take what any front row that is not three of a kind takes.
struct RowKind {
    const char* name;
    std::vector<const char*> fives;
    std::vector<const char*> threes;
};

const RowKind kRowKinds[] = {
    {"Royal Straight Flush", {"10s Js Qs Ks As"}, {}},
    {"Straight Flush", {"5h 6h 7h 8h 9h", "As 2s 3s 4s 5s"}, {}},
    {"Four Of A Kind", {"9s 9h 9d 9c 2s"}, {}},
    {"Full House", {"As Ah Ad Ks Kh", "2c 2d 2h 3s 3h"}, {}},
    {"Three Of A Kind", {"7s 7h 7d Ks 2h"}, {"7s 7h 7d", "As Ah Ad"}},
    {"Any other row",
     {"9s 8h 7d 6c 5s", "Kc Jc 9c 8c 5c", "9h 9d 8s 8d Js", "4s 4h Kd Qc 3d", "Ac Jd 9h 4c 2h"},
     {"7s 7h 3c", "Ac Jd 2h"}},
};

TEST(HelpPoints, RowTableIsWhatEachRowPays) {
    const std::map<std::string, std::string> shown = Section("Points for a row won");
    ASSERT_EQ(shown.size(), std::size(kRowKinds)) << forge::HelpText(kScoringPage);
    const ZANScoreCard points;
    const std::vector<const char*>& plainFronts = kRowKinds[std::size(kRowKinds) - 1].threes;
    for (const RowKind& kind : kRowKinds) {
        SCOPED_TRACE(kind.name);
        ASSERT_EQ(shown.count(kind.name), 1u);
        for (const char* cards : kind.fives) {
            const Collection row(Mask(cards));
            const int front =
                kind.threes.empty()
                    ? points._GetScoreCardStageFront(Collection(Mask(plainFronts[1])))
                    : points._GetScoreCardStageFront(Collection(Mask(kind.threes[0])));
            EXPECT_EQ(shown.at(kind.name),
                      std::to_string(points._GetScoreCardStageBack(row)) + " / " +
                          std::to_string(points._GetScoreCardStageMiddle(row)) + " / " +
                          std::to_string(front))
                << cards;
        }
        for (const char* cards : kind.threes) {
            const std::string& text = shown.at(kind.name);
            EXPECT_EQ(text.substr(text.rfind(' ') + 1),
                      std::to_string(points._GetScoreCardStageFront(Collection(Mask(cards)))))
                << cards;
        }
    }
}

TEST(HelpPoints, SpecialTableIsWhatEachSpecialPays) {
    const std::map<std::string, std::string> shown = Section("Special hands");
    const ZANScoreCard points;
    const std::map<std::string, ZANFullCardType> hands = {
        {"Dragon King (all 13 ranks, one suit)", ZANFullCardType::DragonKing},
        {"Dragon (all 13 ranks)", ZANFullCardType::Dragon},
        {"All Royal (J, Q, K, A)", ZANFullCardType::AllRoyal},
        {"Super Straight Flush", ZANFullCardType::SuperStraightFlush},
        {"Three Quads", ZANFullCardType::TripleQuartet},
        {"All Big (8 to A)", ZANFullCardType::AllBig},
        {"All Small (2 to 7)", ZANFullCardType::AllSmall},
        {"Single Color", ZANFullCardType::SingleColor},
        {"Four Triples", ZANFullCardType::FourThirce},
    };
    const char* const arrangements = "Three Flushes / Three Straights";
    // Every special hand the scoring knows has its line, and nothing else does.
    ASSERT_EQ(shown.size(), hands.size() + 1) << forge::HelpText(kScoringPage);
    std::set<ZANFullCardType> named;
    for (const auto& [name, hand] : hands) {
        SCOPED_TRACE(name);
        ASSERT_EQ(shown.count(name), 1u);
        EXPECT_EQ(shown.at(name), std::to_string(points._GetScoreCardFullType(hand)));
        named.insert(hand);
    }
    for (ZANFullCardType hand : kSpecialHands) {
        EXPECT_EQ(named.count(hand), 1u) << static_cast<std::uint64_t>(hand);
    }
    ASSERT_EQ(shown.count(arrangements), 1u);
    for (ZANSpecialType arrangement : {ZANSpecialType::ThreeFlush, ZANSpecialType::ThreeStraight}) {
        EXPECT_EQ(shown.at(arrangements),
                  std::to_string(points._GetScoreCardFullType(arrangement)));
    }
}

TEST(HelpPoints, MisSetPenaltyIsWhatTheRulesSay) {
    const std::string rules = forge::HelpText(0);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(rules, m, std::regex("you pay (\\d+) points to every robot")))
        << rules;
    EXPECT_EQ(m[1].str(), std::to_string(kMisSetPoints));
}

// The player's rows beat every robot's in all three rows: full house at the
// back (1), full house in the middle (2), three tens in front (3).
TEST(HelpPoints, SweepDoublesThePointsBetweenTwoSeats) {
    ASSERT_NE(forge::HelpText(1).find("sweep it: the points between you double"),
              std::string::npos);
    ShowdownInput in;
    const char* const rows[kSeats][3] = {
        {"As Ah Ad Ks Kh", "Qs Qh Qd 2c 2s", "10s 10h 10d"},
        {"9s 8h 7d 6c 5s", "9h 9d 8s 8d Js", "7s 7h 3c"},
        {"6s 6h 5h 5d Jh", "4s 4h Kd Qc 3d", "Ac Jd 2h"},
        {"Kc Jc 9c 8c 5c", "10c 7c 4c 4d 2d", "3s 3h 6d"},
    };
    for (int s = 0; s < kSeats; ++s) {
        in.stages[s] = Stage(Mask(rows[s][0]), Mask(rows[s][1]), Mask(rows[s][2]));
        in.fullTypes[s] = ZANLogic::Instance().CheckTypeFullCards(in.stages[s].Mask());
    }
    const ShowdownResult r = ScoreShowdown(in);
    for (int robot = 1; robot < kSeats; ++robot) {
        SCOPED_TRACE(robot);
        EXPECT_EQ(r.win3[0][robot], 3);
        EXPECT_EQ(r.between[0][robot], 2 * (1 + 2 + 3));
    }
}

}  // namespace
}  // namespace NUX::TARVIO
