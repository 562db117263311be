/*
 * Covers the cards and what is built on them: sets of cards, the deck that deals them, and the
 * table of names and values. One numbering ties these together: index = rank * 4 + suit, from 0 (3
 * of spades) to 51 (2 of hearts), and a card's mask is the bit at its index. A collection is a
 * 64-bit mask of such bits, so adding and removing are bit operations.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Card.h"
#include "core/Collection.h"
#include "core/Controller.h"
#include "core/Deck.h"

namespace NUX::CORE {
namespace {

TEST(CardTest, FromIndex) {
    struct Case {
        int index;
        std::uint64_t mask;
        Rank rank;
        Suit suit;
    };
    const Case cases[] = {
        {0, 1ull, Rank::_3, Suit::_Spade},           {3, 1ull << 3, Rank::_3, Suit::_Hearts},
        {10, 1ull << 10, Rank::_5, Suit::_Diamonds}, {44, 1ull << 44, Rank::_Ace, Suit::_Spade},
        {51, 1ull << 51, Rank::_2, Suit::_Hearts},
    };
    for (const Case& c : cases) {
        // The int argument selects the constructor from an index. Index 10 is 2 * 4 + 2: the third
        // rank, 5, and the third suit, diamonds.
        const Card card(c.index);
        EXPECT_EQ(card.Index(), c.index);
        EXPECT_EQ(card.Mask(), c.mask) << c.index;
        EXPECT_EQ(card.GetRank(), c.rank) << c.index;
        EXPECT_EQ(card.GetSuit(), c.suit) << c.index;
        EXPECT_EQ(card.RankIndex() * 4 + card.SuitIndex(), c.index);
    }
}

TEST(CardTest, InvalidIndexHasNoMask) {
    EXPECT_EQ(Card(52).Mask(), 0u);
    EXPECT_EQ(Card(-1).Mask(), 0u);
    // The card keeps the number it was given, so a bad index can still be seen, while its empty
    // mask adds nothing to a set.
    EXPECT_EQ(Card(52).Index(), 52);
    EXPECT_FALSE(Card::ValidIndex(52));
    EXPECT_FALSE(Card::ValidIndex(-1));
    EXPECT_TRUE(Card::ValidIndex(0));
    EXPECT_TRUE(Card::ValidIndex(51));
}

TEST(CardTest, FromMask) {
    struct Case {
        std::uint64_t mask;
        int index;
        std::uint64_t cardMask;
    };
    const Case cases[] = {
        {1ull, 0, 1ull},     {1ull << 51, 51, 1ull << 51}, {0, -1, 0},  // no bit
        {3, -1, 0},                                                     // two bits
        {1ull << 60, 60, 0},  // a bit beyond the deck keeps its number
        {1ull << 63, 63, 0},
    };
    for (const Case& c : cases) {
        // The 64-bit unsigned argument selects the constructor from a mask, so the type decides: a
        // mask of 3 is bits 0 and 1, not card 3.
        const Card card(c.mask);
        EXPECT_EQ(card.Index(), c.index) << c.mask;
        EXPECT_EQ(card.Mask(), c.cardMask) << c.mask;
        if (c.cardMask == 0) {
            // A card without a mask reports the rank and suit of card 0, so these two cannot tell
            // an invalid card from the 3 of spades; the mask can.
            EXPECT_EQ(card.GetRank(), Rank::_3);
            EXPECT_EQ(card.GetSuit(), Suit::_Spade);
        }
    }
}

TEST(CollectionTest, AddAndRemoveAreIdempotent) {
    Collection c;
    c.Add(Card(5));
    c.Add(Card(5));
    EXPECT_EQ(c.Size(), 1);
    c.Remove(Card(7));
    EXPECT_EQ(c.Size(), 1);
    // Bits 2 and 3 join bit 5: 0b100000 | 0b1100 = 0b101100.
    c.Add(Collection(0b1100ull));
    EXPECT_EQ(c.Mask(), 0b101100ull);
    // A bare number is a mask here, so 0b100 removes card 2 and not card 4.
    c.Remove(0b100ull);
    EXPECT_EQ(c.Mask(), 0b101000ull);
    c.Remove(Collection(0b100000ull));
    EXPECT_EQ(c.Mask(), 0b1000ull);
}

TEST(CollectionTest, CopiesAreIndependent) {
    Collection a(0b11ull);
    Collection b(a);
    b.Add(Card(10));
    EXPECT_EQ(a.Mask(), 0b11ull);
}

TEST(CollectionTest, ListsComeInAscendingIndex) {
    const Collection full(kFullDeckMask);
    const auto cards = full.GetCards();
    const auto indexes = full.GetCardsIndex();
    const auto masks = full.GetCardsMask();
    ASSERT_EQ(cards.size(), 52u);
    ASSERT_EQ(indexes.size(), 52u);
    ASSERT_EQ(masks.size(), 52u);
    for (int i = 0; i < 52; ++i) {
        EXPECT_EQ(cards[i].Index(), i);
        EXPECT_EQ(indexes[i], i);
        EXPECT_EQ(masks[i], 1ull << i);
    }
    EXPECT_TRUE(Collection().GetCards().empty());
}

TEST(DeckTest, DealsEveryCardOnce) {
    Deck deck;
    std::set<int> seen;
    for (int hand = 0; hand < 4; ++hand) {
        const auto cards = deck.GetCards(13);
        ASSERT_EQ(cards.size(), 13u);
        for (const Card& c : cards) {
            seen.insert(c.Index());
        }
    }
    // Four hands of 13 make 52 draws, so 52 different indexes mean that no card came twice.
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_TRUE(deck.GetCards(13).empty());
}

TEST(DeckTest, OverdrawLeavesTheDeckAlone) {
    Deck deck;
    // A request for more than is left gives no cards at all, not the remaining ones, and the count
    // stays at 52.
    EXPECT_TRUE(deck.GetCards(53).empty());
    EXPECT_EQ(deck.Count(), 52);
    EXPECT_EQ(deck.GetCards(52).size(), 52u);
    EXPECT_EQ(deck.Count(), 0);
}

TEST(ControllerTest, CardNames) {
    const Controller& c = Controller::Instance();
    // Names are UTF-8 and sit at the card's index: 47 = 11 * 4 + 3 is the ace of hearts.
    EXPECT_EQ(c.CardNames[0], "3\u2660");
    EXPECT_EQ(c.CardNames[10], "5\u2666");
    EXPECT_EQ(c.CardNames[47], "A\u2665");
    EXPECT_EQ(c.CardNames[51], "2\u2665");
    EXPECT_EQ(c.CardNames[29], "10\u2663");
}

TEST(ControllerTest, ValuesReplaceAndDefaultToZero) {
    Controller& c = Controller::Instance();
    // The table is shared: the Card made below reads the value set here, and it stays set after
    // this test.
    c.SetRankValue(Rank::_9, 8);
    c.SetRankValue(Rank::_9, 80);
    EXPECT_EQ(c.GetRankValue(Rank::_9), 80);
    c.SetSuitValue(Suit::_Clubs, 1);
    EXPECT_EQ(c.GetSuitValue(Suit::_Clubs), 1);
    EXPECT_EQ(Card(6 * 4 + 1).RankValue(), 80);
    // Card 25 is the 9 of clubs, worth 4 * rank value + suit value = 4 * 80 + 1 = 321.
    EXPECT_EQ(c.CardValue(6 * 4 + 1), 4 * 80 + 1);
    EXPECT_EQ(c.GetRankValue(static_cast<Rank>(40)), 0);
}

}  // namespace
}  // namespace NUX::CORE
