/*
 * Renders the forge's card pictures in memory and reads their pixels back to check that each shows
 * the card its index stands for. CountBlobs counts separate patches of an ink, InkRuns measures
 * the height of the printed index after Shrink, and CourtDifference compares two courts pixel by
 * pixel. The colour checks take their inks from SuitColor, the same deck choice having to be given
 * to the face and to the check. The last tests cover picture sizes and repeatable PNG output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Card.h"
#include "tests/tools/forge/PixelTools.h"
#include "tools/forge/Backgrounds.h"
#include "tools/forge/CardBacks.h"
#include "tools/forge/CardFaces.h"
#include "tools/forge/Choices.h"
#include "tools/forge/CourtFigures.h"
#include "tools/forge/Dialogs.h"
#include "tools/forge/Labels.h"
#include "tools/forge/Panels.h"

namespace forge {
namespace {

using test::CountBlobs;
using test::InkRuns;

// Pips printed on a face, counted in the field between the corner indexes.
int CountPips(int index) {
    Surface s = Render(ClassicFace(index));
    // The same width is cut from both sides, set by the right edge of the rank in the corner.
    // Touching pixels make one blob, so two pips that met would count as one.
    const int side = static_cast<int>(kClassicIndex.rank.Right()) + 1;
    return CountBlobs(s.get(), side, 0, kCardWidth - side, kCardHeight, SuitColor(SuitOf(index)));
}

TEST(CardFacesTest, IndexFollowsTheCardModel) {
    for (int i = 0; i < kCardCount; ++i) {
        // Compares the forge's rank, suit and rank text with the game's Card over the whole deck,
        // so a change of order in either one shows up here.
        const NUX::CORE::Card card(i);
        EXPECT_EQ(RankOf(i), card.RankIndex()) << i;
        EXPECT_EQ(static_cast<int>(SuitOf(i)), card.SuitIndex()) << i;
        EXPECT_STREQ(RankText(RankOf(i)), NUX::CORE::RankName(card.GetRank())) << i;
    }
}

TEST(CardFacesTest, FileNamesCarryTheIndex) {
    const struct {
        // 0 and 7 pin the leading zero, 51 the last card.
        int index;
        const char* classic;
        const char* big;
        const char* fourColour;
    } cases[] = {{0, "classic_00", "big_00", "fourcolour_00"},
                 {7, "classic_07", "big_07", "fourcolour_07"},
                 {51, "classic_51", "big_51", "fourcolour_51"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ClassicName(c.index), c.classic);
        EXPECT_EQ(BigName(c.index), c.big);
        EXPECT_EQ(FourColourName(c.index), c.fourColour);
    }
}

// The drawn picture is the card of its index: right number of pips, right colour.
TEST(CardFacesTest, NumberCardsShowTheirPipsInTheSuitColour) {
    // An index is rank * 4 + suit, with ranks running from three (0) to ace (11) and two (12), and
    // suits spade, club, diamond, heart. So 22 = 5 * 4 + 2 is the eight of diamonds.
    const struct {
        int index;
        const char* card;
        int pips;
    } cases[] = {
        {0, "three of spades", 3},    {3, "three of hearts", 3}, {6, "four of diamonds", 4},
        {9, "five of clubs", 5},      {15, "six of hearts", 6},  {16, "seven of spades", 7},
        {22, "eight of diamonds", 8}, {25, "nine of clubs", 9},  {31, "ten of hearts", 10},
        {28, "ten of spades", 10},    {48, "two of spades", 2},  {51, "two of hearts", 2},
        {44, "ace of spades", 1},     {47, "ace of hearts", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountPips(c.index), c.pips) << c.card;
    }
}

TEST(CardFacesTest, RedSuitsHaveNoBlackInkAndBlackSuitsNoRed) {
    // The courts are 33, 34, 38 and 41: jack of clubs, jack of diamonds, queen of diamonds and
    // king of clubs.
    const int cases[] = {0, 3, 33, 34, 38, 41, 47, 50};  // numbers, courts, aces, twos
    for (int index : cases) {
        Surface s = Render(BigFace(index));
        const bool red = SuitColor(SuitOf(index)).r > 0.5;
        const Rgb other = red ? palette::kInk : palette::kRed;
        EXPECT_EQ(CountBlobs(s.get(), 0, 0, kCardWidth, kCardHeight, other), 0) << index;
        // Without this check a blank face would pass the one above.
        EXPECT_GT(CountBlobs(s.get(), 0, 0, kCardWidth, kCardHeight, SuitColor(SuitOf(index))), 0)
            << index;
    }
}

// The four-colour deck: each suit in its own ink, and no ink of another suit
// anywhere on its number cards and aces (courts add robes and trim).
TEST(CardFacesTest, FourColourFacesPrintEachSuitInItsOwnInkAlone) {
    const SuitShape suits[4] = {SuitShape::Spade, SuitShape::Club, SuitShape::Diamond,
                                SuitShape::Heart};
    // The remainder by 4 gives the suit: 0, 44 and 48 are spades, 9, 45 and 49 clubs, 22 and 46
    // diamonds, 31 and 47 hearts, so each suit is covered.
    const int cases[] = {0, 9, 22, 31, 44, 45, 46, 47, 48, 49};  // 3, 5, 8, 10, aces, twos
    for (int index : cases) {
        Surface s = Render(FourColourFace(index));
        for (SuitShape suit : suits) {
            const int blobs = CountBlobs(s.get(), 0, 0, kCardWidth, kCardHeight,
                                         SuitColor(suit, SuitInks::FourColour));
            if (suit == SuitOf(index)) {
                EXPECT_GT(blobs, 0) << index;
            } else {
                EXPECT_EQ(blobs, 0) << index << " shows the ink of suit " << static_cast<int>(suit);
            }
        }
    }
    // The four inks stand apart from each other, and all from the paper.
    for (int a = 0; a < 4; ++a) {
        const Rgb ink = SuitColor(suits[a], SuitInks::FourColour);
        // Distance is the straight line between two RGB colours with channels from 0 to 1, so
        // black to white is about 1.73.
        EXPECT_GT(test::Distance(ink, palette::kPaper), 0.8) << a;
        for (int b = a + 1; b < 4; ++b) {
            // Near allows 0.12 per channel, a distance of at most about 0.21. Inks more than 0.35
            // apart therefore cannot be taken for each other by CountBlobs above.
            EXPECT_GT(test::Distance(ink, SuitColor(suits[b], SuitInks::FourColour)), 0.35)
                << a << " and " << b;
        }
    }
}

// One deck's look, with what the index tests need to find its corner index: the drawing function,
// the boxes of rank and suit on the full-size card, and the inks.
struct FaceStyle {
    const char* name;
    Picture (*face)(int);
    CornerIndex index;
    // Must be the inks that `face` prints with, since the tests search for exactly these colours.
    SuitInks inks;
};

// ClassicFace can also be given inks; this wrapper fixes the one-argument call so that it fits
// FaceStyle::face.
Picture TwoColourClassic(int index) {
    return ClassicFace(index);
}

const FaceStyle kStyles[] = {{"classic", TwoColourClassic, kClassicIndex, SuitInks::TwoColour},
                             {"big", BigFace, kBigIndex, SuitInks::TwoColour},
                             {"four-colour", FourColourFace, kClassicIndex, SuitInks::FourColour}};

// The corner index must survive the table's smallest cards, the history
// board's 40 px: a rank and, under it and apart from it, a suit, each tall
// enough to read. The face is shrunk as a filtered screen shows it.
TEST(CornerIndexTest, RankAndSuitStayReadableAt40PixelsTall) {
    // The minimums are rows of the shrunk picture: on a card 40 px tall the rank needs 7 inked
    // rows and the suit 5.
    const struct {
        int height;
        int minRank, minSuit;
    } sizes[] = {{40, 7, 5}, {72, 13, 9}};
    for (const FaceStyle& style : kStyles) {
        for (const auto& size : sizes) {
            // Scales the full-size index boxes to the shrunk card. The right edge is rounded down,
            // leaving out a column the index covers in part; the bottom is rounded up with a row
            // to spare, so the suit's last row is measured.
            const double k = static_cast<double>(size.height) / kCardHeight;
            const int right =
                static_cast<int>(std::max(style.index.rank.Right(), style.index.suit.Right()) * k);
            const int bottom = static_cast<int>(std::ceil(style.index.suit.Bottom() * k)) + 1;
            for (int i = 0; i < kCardCount; ++i) {
                Surface big = Render(style.face(i));
                Surface small = test::Shrink(big.get(), size.height);
                const std::vector<int> runs =
                    InkRuns(small.get(), 0, 1, right, bottom, SuitColor(SuitOf(i), style.inks),
                            palette::kPaper);
                // A rank that runs into its suit gives one run, and a broken symbol or stray ink
                // can give three. This must be an ASSERT because runs[0] and runs[1] are read
                // next; the first card that fails ends the test.
                ASSERT_EQ(runs.size(), 2u) << style.name << " " << i << " at " << size.height;
                EXPECT_GE(runs[0], size.minRank) << style.name << " " << i << " rank";
                EXPECT_GE(runs[1], size.minSuit) << style.name << " " << i << " suit";
            }
        }
    }
}

// The whole index lies in the strip a fanned row leaves in view, and nothing
// else of the face but the index shows in that strip's upper part.
TEST(CornerIndexTest, IndexFillsTheFannedStripAlone) {
    for (const FaceStyle& style : kStyles) {
        EXPECT_LE(style.index.rank.Right(), kIndexStrip * kCardWidth) << style.name;
        EXPECT_LE(style.index.suit.Right(), kIndexStrip * kCardWidth) << style.name;
        // The gap between rank and suit is what lets InkRuns see them as two runs.
        EXPECT_LT(style.index.rank.Bottom(), style.index.suit.y) << style.name;
    }
    // Big faces: the large suit keeps out of the strip entirely.
    for (int i = 0; i < kCardCount; ++i) {
        Surface s = Render(BigFace(i));
        const int strip = static_cast<int>(kIndexStrip * kCardWidth);
        // Starts just under the index's own suit so that its edge is not counted. The 4 px margins
        // in the call keep the search off the card's left and bottom edges.
        const int below = static_cast<int>(kBigIndex.suit.Bottom()) + 2;
        EXPECT_EQ(CountBlobs(s.get(), 4, below, strip, kCardHeight - 4, SuitColor(SuitOf(i))), 0)
            << i;
    }
}

// Share of the court's upper half where two pictures differ clearly.
double CourtDifference(int a, int b, SuitInks inks) {
    // Both courts are drawn with the same inks, so the result reflects the suits and not the deck.
    Surface sa = Render(ClassicFace(a, inks));
    Surface sb = Render(ClassicFace(b, inks));
    const Box box = kCourtUpperHalf;
    long differ = 0, total = 0;
    for (int y = static_cast<int>(box.y); y < box.Bottom(); ++y) {
        for (int x = static_cast<int>(box.x); x < box.Right(); ++x) {
            // Each comparison adds 0 or 1. The distance leaves alpha out and looks at colour
            // alone.
            differ += test::Distance(test::At(sa.get(), x, y), test::At(sb.get(), x, y)) > 0.3;
            ++total;
        }
    }
    return static_cast<double>(differ) / total;
}

// A J, Q or K must not rest on its small pip for its suit: the four suits
// dress each court differently, same colour suits included.
TEST(CourtFiguresTest, EachSuitDressesItsCourtsDifferently) {
    for (SuitInks inks : {SuitInks::TwoColour, SuitInks::FourColour}) {
        const int deck = static_cast<int>(inks);
        // Ranks 8 to 10 are jack, queen and king: rank 10 with suit 3 gives index 43, the king of
        // hearts. Four suits make six pairs, so each deck gets 18 comparisons.
        for (int rank = 8; rank <= 10; ++rank) {
            for (int a = 0; a < 4; ++a) {
                for (int b = a + 1; b < 4; ++b) {
                    EXPECT_GT(CourtDifference(rank * 4 + a, rank * 4 + b, inks), 0.12)
                        << RankText(rank) << " suits " << a << " and " << b << " deck " << deck;
                }
            }
        }
        // CourtDifference could pass on drawn shapes alone, so the suits' court colours are
        // compared on their own too.
        for (int a = 0; a < 4; ++a) {
            for (int b = a + 1; b < 4; ++b) {
                EXPECT_GT(test::Distance(CourtColor(static_cast<SuitShape>(a), inks),
                                         CourtColor(static_cast<SuitShape>(b), inks)),
                          0.3)
                    << "deck " << deck;
            }
        }
    }
}

TEST(PictureSizeTest, FamiliesShareOneSize) {
    // One picture speaks for its family, so a size that changed with the index would need more
    // rows here.
    const struct {
        const char* family;
        Picture picture;
        int width, height;
    } cases[] = {
        {"classic face", ClassicFace(40), kCardWidth, kCardHeight},
        {"big face", BigFace(12), kCardWidth, kCardHeight},
        {"four-colour face", FourColourFace(25), kCardWidth, kCardHeight},
        {"card back", CardBack(3), kCardWidth, kCardHeight},
        {"table", Background(2), 1280, 720},
        {"label", Label(26), kLabelWidth, kLabelHeight},
        {"card-back thumbnail", CardBackThumb(1), kCardBackThumbWidth, kCardBackThumbHeight},
        {"header slot avatar", BoardAvatar(7), kBoardIconWidth, kBoardIconHeight},
        {"header slot table", BoardBackground(2), kBoardIconWidth, kBoardIconHeight},
        {"header slot tab", TabIcon(2), kBoardIconWidth, kBoardIconHeight},
        {"background icon", BackgroundIcon(1), kBackgroundIconWidth, kBackgroundIconHeight},
        {"face style", FaceStyleIcon(1), 180, 150},
        {"seat", SeatPanel(true), 260, 96},
        {"robot statistics", RobotStatsPanel(9), kRobotStatsWidth, kRobotStatsHeight},
    };
    for (const auto& c : cases) {
        Surface s = Render(c.picture);
        EXPECT_EQ(cairo_image_surface_get_width(s.get()), c.width) << c.family;
        EXPECT_EQ(cairo_image_surface_get_height(s.get()), c.height) << c.family;
    }
}

// Cairo hands over the PNG in pieces through this callback, so each piece is added to the string
// that PngBytes passes as `closure`. Returning success keeps the writing going.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::string*>(closure);
    out->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string PngBytes(const Picture& p) {
    Surface s = Render(p);
    std::string bytes;
    cairo_surface_write_to_png_stream(s.get(), Append, &bytes);
    return bytes;
}

TEST(DeterminismTest, SamePictureSameBytes) {
    const struct {
        const char* what;
        Picture picture;
    } cases[] = {
        {"king of hearts", ClassicFace(43)},
        {"felt with grain", Background(0)},
        {"label", Label(8)},
    };
    for (const auto& c : cases) {
        // The same Picture is rendered twice from scratch, so any drawing step that varied between
        // runs, such as unseeded grain, would change the bytes.
        const std::string first = PngBytes(c.picture);
        // Two writes that produced nothing would compare equal below, so an empty result has to
        // fail by itself.
        EXPECT_FALSE(first.empty()) << c.what;
        EXPECT_EQ(first, PngBytes(c.picture)) << c.what;
    }
}

}  // namespace
}  // namespace forge
