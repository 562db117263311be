#include "core/Card.h"

#include "core/Controller.h"
#include "core/Utils.h"

namespace NUX::CORE {

Card::Card(std::int32_t index)
    : _index(index),
      // Out-of-range indexes keep their own rank and suit numbers, as the
      // division gives them; only the mask marks the card as invalid.
      _suit(static_cast<Suit>(index % 4)),
      _rank(static_cast<Rank>(index / 4)) {
    if (ValidIndex(index)) {
        _mask = 1ull << index;
    }
}

Card::Card(std::uint64_t mask) : _index(Utils::MaskToIndex(mask)) {
    if (!ValidIndex(_index)) {
        return;
    }
    _suit = static_cast<Suit>(_index & 3);
    _rank = static_cast<Rank>(_index / 4);
    _mask = 1ull << _index;
}

std::int32_t Card::SuitValue() const {
    return Controller::Instance().GetSuitValue(_suit);
}

std::int32_t Card::RankValue() const {
    return Controller::Instance().GetRankValue(_rank);
}

}  // namespace NUX::CORE
