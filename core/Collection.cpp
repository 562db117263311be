/*
 * Expands the mask into three list forms, all lowest bit first, so the same position refers to the
 * same card in each.
 */
#include "core/Collection.h"

#include "core/Utils.h"

namespace NUX::CORE {

std::vector<Card> Collection::GetCards() const {
    std::vector<Card> cards;
    cards.reserve(Size());
    for (std::uint64_t bit : Utils::GetSets(_mask)) {
        cards.emplace_back(bit);
    }
    return cards;
}

std::vector<int> Collection::GetCardsIndex() const {
    std::vector<int> indexes;
    indexes.reserve(Size());
    // Each pass drops the lowest set bit: mask 0b10010 gives 1, then 4.
    for (std::uint64_t m = _mask; m != 0; m = PopLowest(m)) {
        indexes.push_back(LowestBit(m));
    }
    return indexes;
}

std::vector<std::uint64_t> Collection::GetCardsMask() const {
    return Utils::GetSets(_mask);
}

}  // namespace NUX::CORE
