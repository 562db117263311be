// The "Review" of a settled match and the skill record it feeds: the button
// beside "Continue", the dialog over the table, the same review for a match
// resumed and settled later, and the record after every settled match.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "game/state/SkillRecord.h"
#include "game/table/MatchReview.h"
#include "game/table/ReviewDialog.h"
#include "game/table/SceneServices.h"
#include "tests/game/table/TableFixture.h"

namespace NUX::TARVIO::testing {
namespace {

// Two royal flushes and a pair of aces: no other split of these cards comes
// near it, whatever the robots play.
const char* const kRoyals = "As Ks Qs Js 10s Ah Kh Qh Jh 10h Ad Ac 2d";
// The same cards mis-set: an ace-high back under the hearts' royal flush.
const char* const kMisSet = "As Ks Qs Js 2d Ah Kh Qh Jh 10h Ad Ac 10s";
const char* const kLeft = "2s 5s 8s 3h 6h 9h 4d 7d 10d Kd 2c 5c 8c";
const char* const kTop = "3s 6s 9s 4h 7h 3d 5d 8d Jd 3c 6c 9c Qc";
const char* const kRight = "4s 7s 2h 5h 8h 6d 9d Qd 4c 7c 10c Jc Kc";

using Masks = std::array<std::uint64_t, 3>;

Masks MasksOf(const Stage& rows) {
    return {rows.back.Mask(), rows.middle.Mask(), rows.front.Mask()};
}

class ReviewTest : public TableFixture {
  protected:
    // Plays `player` (as written: back, middle, front) against the fixed
    // robots' hands up to the settled table; the player's points.
    std::int32_t Play(const char* player) {
        SaveHands(player, kLeft, kTop, kRight, 100);
        LoadTable();
        UntilArranging();
        Confirm();
        UntilSettled();
        return table_->showdown().total[0];
    }
    // The royal flushes, then the same cards mis-set: their points.
    std::pair<std::int32_t, std::int32_t> PlayRoyalsThenMisSet() {
        const std::int32_t royals = Play(kRoyals);
        EXPECT_TRUE(h().Click("ContinueButton"));
        return {royals, Play(kMisSet)};
    }
    const MatchReview& Review() {
        const MatchReview* review = table_->Review();
        EXPECT_NE(review, nullptr);
        static const MatchReview none;
        return review != nullptr ? *review : none;
    }
    void OpenReview() {
        ASSERT_TRUE(IsShown("ReviewButton"));
        ASSERT_TRUE(h().Click("ReviewButton"));
        h().Advance(1);
        ASSERT_TRUE(IsShown("ReviewDialog"));
    }
    SkillRecord Skill() { return SkillRecord::FromJson(manager_->GetSkillRecord()); }
};

TEST_F(ReviewTest, TheBestSplitPlayedIsReviewedAsTheBest) {
    ChooseTable(100);
    Play(kRoyals);
    EXPECT_TRUE(IsShown("ContinueButton"));
    EXPECT_EQ(h().TextOf("ContinueButton"), "Continue");
    const MatchReview& review = Review();
    ASSERT_TRUE(review.error.empty()) << review.error;
    // Every figure is the showdown's own.
    EXPECT_EQ(review.playerPoints, table_->showdown().total[0]);
    EXPECT_EQ(review.bestPoints, review.playerPoints);
    EXPECT_EQ(review.betterSplits, 0);
    EXPECT_EQ(review.splits, 72072);
    EXPECT_EQ(MasksOf(review.playerRows), MasksOf(table_->stages[0]));
    // The two royal flushes in the back and middle, in either order.
    const Masks best = MasksOf(review.best);
    EXPECT_EQ(best[0] | best[1], MasksOf(table_->stages[0])[0] | MasksOf(table_->stages[0])[1]);
    EXPECT_EQ(best[2], MasksOf(table_->stages[0])[2]);

    OpenReview();
    EXPECT_EQ(h().TextOf("ReviewPoints0"), ReviewPointsText(review.playerPoints));
    EXPECT_EQ(h().TextOf("ReviewPoints1"), ReviewPointsText(review.bestPoints));
    EXPECT_EQ(h().TextOf("ReviewPoints2"), ReviewPointsText(review.strongPoints));
    EXPECT_EQ(h().TextOf("ReviewNote0"), "The best split!");
    EXPECT_EQ(h().TextOf("ReviewNote1"), "No split would have scored more");
    Shot("review-best");
    h().PressBack();
    h().Advance(1);
    EXPECT_FALSE(IsShown("ReviewDialog"));
    EXPECT_TRUE(IsShown("ContinueButton")) << "the back key closes the dialog, not the table";
}

TEST_F(ReviewTest, AMisSetIsReviewedAgainstTheBestSplitAndTheStrongRobot) {
    ChooseTable(100);
    const auto [royals, misSet] = PlayRoyalsThenMisSet();
    ASSERT_LT(misSet, royals);
    const MatchReview& review = Review();
    ASSERT_TRUE(review.error.empty()) << review.error;
    EXPECT_EQ(review.playerPoints, misSet);
    EXPECT_EQ(review.bestPoints, royals);
    EXPECT_GT(review.betterSplits, 0);
    EXPECT_LT(review.betterSplits, review.splits);
    // The strong robot's rows are a split of the same cards, scored as the
    // showdown would have scored them.
    const Masks strong = MasksOf(review.strongRows);
    EXPECT_EQ(strong[0] | strong[1] | strong[2], table_->_CollectionOfPlayerAndCard[0].Mask());
    EXPECT_LE(review.strongPoints, review.bestPoints);

    OpenReview();
    EXPECT_EQ(h().TextOf("ReviewPoints0"), ReviewPointsText(misSet));
    EXPECT_EQ(h().TextOf("ReviewNote0"), "Points left: " + std::to_string(royals - misSet));
    EXPECT_NE(h().TextOf("ReviewNote1").find("of 72.072 splits"), std::string::npos)
        << h().TextOf("ReviewNote1");
    ASSERT_TRUE(h().Click("ReviewDialogClose"));
    h().Advance(1);
    EXPECT_FALSE(IsShown("ReviewDialog"));
}

// Left in the middle of the showdown and settled when the table is loaded
// again: the same review.
TEST_F(ReviewTest, AResumedMatchSettledLaterReviewsTheSame) {
    ChooseTable(100);
    Play(kMisSet);
    const MatchReview whole = Review();
    ASSERT_TRUE(h().Click("ContinueButton"));

    SaveHands(kMisSet, kLeft, kTop, kRight, 100);
    LoadTable();
    UntilArranging();
    Confirm();
    h().AdvanceSeconds(1);
    h().PressBack();  // the match stays saved, confirmed
    h().Advance(2);
    LoadTable();
    UntilSettled();
    const MatchReview& resumed = Review();
    EXPECT_EQ(MasksOf(resumed.playerRows), MasksOf(whole.playerRows));
    EXPECT_EQ(resumed.playerPoints, whole.playerPoints);
    EXPECT_EQ(MasksOf(resumed.best), MasksOf(whole.best));
    EXPECT_EQ(resumed.bestPoints, whole.bestPoints);
    EXPECT_EQ(resumed.betterSplits, whole.betterSplits);
    EXPECT_EQ(MasksOf(resumed.strongRows), MasksOf(whole.strongRows));
    EXPECT_EQ(resumed.strongPoints, whole.strongPoints);
}

// While the review is being worked out each column says so and shows no
// cards; then the cards of each split, thirteen a column.
TEST_F(ReviewTest, TheDialogShowsDotsUntilTheReviewIsThere) {
    ChooseTable(100);
    Play(kRoyals);
    const ReviewDialogWidgets& w = table_->reviewDialog;
    const auto shownCards = [&w](std::size_t c) {
        int n = 0;
        for (const engine::Image* card : w.columns[c].cards) {
            n += card->gameObject().activeSelf() ? 1 : 0;
        }
        return n;
    };
    ShowReview(w, nullptr, table_->list, SortCard());
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(w.columns[c].points->text, "\u2026") << c;
        EXPECT_EQ(w.columns[c].note->text, "") << c;
        EXPECT_EQ(shownCards(c), 0) << c;
    }
    ShowReview(w, table_->Review(), table_->list, SortCard());
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_NE(w.columns[c].points->text, "\u2026") << c;
        EXPECT_EQ(shownCards(c), 13) << c;
    }
}

// The player's three matches worked out by hand: the royal flushes twice
// (the best each time), the mis-set once (the royal flushes' points left).
TEST_F(ReviewTest, TheSkillRecordAddsUpEverySettledMatch) {
    EXPECT_EQ(Skill().matches, 0);
    ChooseTable(100);
    const auto [royals, misSet] = PlayRoyalsThenMisSet();
    ASSERT_TRUE(h().Click("ContinueButton"));
    Play(kRoyals);

    const SkillRecord skill = Skill();
    EXPECT_EQ(skill.matches, 3);
    EXPECT_EQ(skill.bestFound, 2);
    EXPECT_EQ(skill.pointsLeft, royals - misSet);
    EXPECT_EQ(skill.BestSplitText(), "Best split found: 67 %");
    // The table's board shows it.
    ASSERT_TRUE(h().Click("SmenuButton"));
    h().AdvanceSeconds(0.4);
    ASSERT_TRUE(h().Click("StatisticButton"));
    h().Advance(1);
    EXPECT_EQ(h().TextOf("BestSplitFound"), "Best split found: 67 %");
    EXPECT_EQ(h().TextOf("PointsLeft"), skill.PointsLeftText());
    Shot("table_statistics_skill");
}

}  // namespace
}  // namespace NUX::TARVIO::testing
