#pragma once

#include <cstdint>
#include <string>

#include "core/Collection.h"
#include "game/logic/ZANCardType.h"

namespace NUX::TARVIO {

using NUX::CORE::Collection;

// One arrangement of a seat's thirteen cards: back (5), middle (5) and front
// (3) rows. It knows whether its rows are in legal order and how attractive it
// is to a robot: a coarse type weight per row, and a fine score (the rows'
// hand scores) that only breaks ties of the weight. Copies never share rows.
class Stage {
  public:
    // Three empty rows.
    Stage() = default;
    // Deals the cards by ascending index: five to the back, five to the
    // middle, three to the front; cards beyond thirteen are dropped.
    explicit Stage(const Collection& collection);
    Stage(std::uint64_t backRow, std::uint64_t middleRow, std::uint64_t frontRow)
        : back(backRow), middle(middleRow), front(frontRow) {}
    Stage(const Stage&) = default;
    Stage& operator=(const Stage&) = default;

    // Replaces all three rows by copies of a's.
    void _SetStage(const Stage& a) { *this = a; }
    // Empties all three rows.
    void _RemoveStage();

    // Some row is empty.
    bool _IsNull() const;
    // Back not below middle, middle not below front, back not below front.
    bool _IsCorrectForm() const;
    // Sum of the three row weights, in single precision.
    float _GetScoreTypeCard() const;
    // Sum of the rows' hand scores.
    std::uint64_t _GetScore() const;

    float _GetScoreStageBack(ZANCardType cardType) const;
    float _GetScoreStageMiddle(ZANCardType cardType) const;
    float _GetScoreStageFront(ZANCardType cardType) const;

    // Type names of the rows ("Pair", "Unknown" for a row of the wrong size).
    std::string _GetNameBack() const;
    std::string _GetNameMiddle() const;
    std::string _GetNameFront() const;

    int _CountAceBack() const;
    int _CountAceMiddle() const;
    int _CountAceFront() const;
    int _CountAce() const;

    // All thirteen cards.
    std::uint64_t Mask() const { return back.Mask() | middle.Mask() | front.Mask(); }

    Collection back;
    Collection middle;
    Collection front;

  private:
    static bool _ContainKingAndAce(const Collection& col);
    static bool _ContainAce(const Collection& col);
    static bool _CheckRankPairs(const Collection& col);
};

}  // namespace NUX::TARVIO
