#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Bits.h"
#include "core/Rank.h"

namespace NUX::CORE {

// A small fixed map from an enumeration to an int: absent entries read 0.
template <class Key, int N>
class ValueTable {
  public:
    void Set(Key key, int value) {
        const int i = static_cast<int>(key);
        if (i >= 0 && i < N) {
            _values[i] = value;
            _present |= 1u << i;
        }
    }
    int Get(Key key) const {
        const int i = static_cast<int>(key);
        return (i >= 0 && i < N) ? _values[i] : 0;
    }
    bool Has(Key key) const {
        const int i = static_cast<int>(key);
        return i >= 0 && i < N && (_present >> i & 1u);
    }
    int Count() const { return PopCount(_present); }

  private:
    std::array<int, N> _values{};
    std::uint32_t _present = 0;
};

// Process-wide card vocabulary: printable names and the scoring values of
// ranks and suits, which the game installs at start-up.
class Controller {
  public:
    static Controller& Instance();

    void SetRankValue(Rank r, int val);
    int GetRankValue(Rank r) const { return RankValues.Get(r); }
    void SetSuitValue(Suit s, int val);
    int GetSuitValue(Suit s) const { return SuitValues.Get(s); }

    // 4 * rank value + suit value of card index 0..51, kept up to date by the
    // setters: the scoring hot path reads it instead of two lookups.
    int CardValue(int index) const { return _cardValues[index]; }
    // 2^CardValue(index), 0 for values outside 0..63: one bit per card in high-card scores.
    std::uint64_t CardBit(int index) const { return _cardBits[index]; }
    // Bumped by every change of a rank or suit value, so callers can cache
    // what they derive from the values.
    std::uint32_t ValuesVersion() const { return _valuesVersion; }

    std::array<std::string, kCardCount> CardNames;
    ValueTable<Rank, kRankCount> RankValues;
    ValueTable<Suit, kSuitCount> SuitValues;

  private:
    Controller();
    void RefreshCardValues();

    std::array<int, kCardCount> _cardValues{};
    std::array<std::uint64_t, kCardCount> _cardBits{};
    std::uint32_t _valuesVersion = 0;
};

}  // namespace NUX::CORE
