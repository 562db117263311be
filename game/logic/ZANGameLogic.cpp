/*
 * Streams candidate arrangements of a hand into a sink, which either stores them all or keeps only
 * the best one. BestOf serves the robot's choice and screens while streaming, by row keys;
 * ScreenedCandidates serves the full list and screens afterwards, by _IsCorrectForm. Both take an
 * optional draw that AllOf passes on to the generator. Beside them stand small tests on three
 * cards, which read the rank table filled by the constructor, and tests on thirteen cards, which
 * are handed to ZANLogic.
 */
#include "game/logic/ZANGameLogic.h"

#include <algorithm>
#include <array>

#include "base/Instance.h"
#include "game/logic/Candidates.h"
#include "game/logic/Classify.h"
#include "game/logic/RowKey.h"
#include "game/logic/RowWeights.h"
#include "game/logic/ZANLogic.h"

namespace NUX::TARVIO {
namespace {

using NUX::CORE::LowestBit;

class CollectSink final : public Candidates::Sink {
  public:
    void operator()(const Stage& stage) override { stages.push_back(stage); }
    std::vector<Stage> stages;
};

// Picks the robot's arrangement as candidates stream by. Each row's key is
// worked out once (type and score together); the ladders hand over many
// candidates with the same back row in a row, so the back row's key and
// weight are kept from one to the next.
class BestSink final : public Candidates::Sink {
  public:
    void operator()(const Stage& c) override {
        const std::uint64_t b = c.back.Mask(), m = c.middle.Mask(), f = c.front.Mask();
        // backKnown_ is needed because backMask_ starts at 0: an empty back row would match it and
        // use a key that was never worked out.
        if (b != backMask_ || !backKnown_) {
            backMask_ = b;
            backKnown_ = true;
            backKey_ = RowKey5(b);
            backWeight_ = RowWeights::Back(b, KeyType(backKey_));
        }
        const std::uint64_t km = RowKey5(m), kf = RowKey3(f);
        if (!KeysInOrder(backKey_, km, kf)) {
            return;  // emptied: weighs 0 and never replaces the best
        }
        // Adds in one fixed order, back, middle, front, so the same three weights give the same
        // float and the == below can find ties.
        float weight = backWeight_;
        weight += RowWeights::Middle(m, KeyType(km));
        weight += RowWeights::Front(f, KeyType(kf));
        const std::uint64_t fine = KeyScore(backKey_) + KeyScore(km) + KeyScore(kf);
        // Both tests are strict, so the earliest of equal candidates stays. With weight 5 and fine
        // score 90 held, another 5 and 90 changes nothing, while 5 and 91 replaces it.
        if (weight > bestWeight || (weight == bestWeight && bestFine < fine)) {
            best = c;
            bestWeight = weight;
            bestFine = fine;
        }
    }

    Stage best;
    float bestWeight = 0.0f;     // the empty record weighs 0
    std::uint64_t bestFine = 0;  // and scores 0

  private:
    bool backKnown_ = false;
    std::uint64_t backMask_ = 0;
    std::uint64_t backKey_ = 0;
    float backWeight_ = 0.0f;
};

template <class Generate>
std::vector<Stage> Collect(Generate&& generate) {
    CollectSink sink;
    generate(sink);
    // A member of a local is not moved by a plain return, so std::move saves copying the list.
    return std::move(sink.stages);
}

}  // namespace

ZANGameLogic* ZANGameLogic::instance = nullptr;

// Filled during static initialisation, so RowWeights::Rare must give its values without a start-up
// call such as ZANController::Initialize.
const std::map<ZANCardType, float> ZANGameLogic::_DictCardTypeRare = [] {
    std::map<ZANCardType, float> table{{ZANCardType::Unknown, 0.0f}};
    for (ZANCardType t : kRowTypes) {
        table[t] = RowWeights::Rare(t);
    }
    return table;
}();

ZANGameLogic::ZANGameLogic() {
    _DictRankToInt[Rank::_Ace] = 1;
    _DictRankToInt[Rank::_2] = 2;
    // Rank indexes start with the 3 at 0, so 3 becomes 3 and the King, index 10, becomes 13; Ace
    // and Two lie past the King and are set by hand.
    for (int r = 0; r <= static_cast<int>(Rank::_King); ++r) {
        _DictRankToInt[static_cast<Rank>(r)] = r + 3;
    }
}

ZANGameLogic::~ZANGameLogic() {
    if (registered_) {
        NUX::CORE::ReleaseInstance(instance, this);
    }
}

void ZANGameLogic::_MakeInstance() {
    registered_ = NUX::CORE::ClaimInstance(instance, this);
}

namespace {

void AllOf(std::uint64_t hand, Candidates::Sink& sink, const Candidates::Draw* draw) {
    if (draw != nullptr) {
        Candidates::All(hand, sink, *draw);
    } else {
        Candidates::All(hand, sink);
    }
}

Stage BestOf(std::uint64_t hand, const Candidates::Draw* draw) {
    BestSink sink;
    AllOf(hand, sink, draw);
    if (sink.best._IsNull()) {
        // Every thirteen cards have a legal arrangement, but about one hand
        // in 45,000 gets no candidate in order: weigh every split instead.
        Candidates::EverySplit(hand, sink);
    }
    return sink.best;
}

std::vector<Stage> ScreenedCandidates(std::uint64_t hand, const Candidates::Draw* draw) {
    std::vector<Stage> list = Collect([&](Candidates::Sink& s) { AllOf(hand, s, draw); });
    for (Stage& stage : list) {
        // Emptied stages stay in the list, so positions still match the order of generation;
        // QuickChoiceList drops them later.
        if (!stage._IsCorrectForm()) {
            stage._RemoveStage();
        }
    }
    return list;
}

}  // namespace

Stage ZANGameLogic::_AIGetStageMax(const Collection& col13) const {
    return BestOf(col13.Mask(), nullptr);
}

Stage ZANGameLogic::_AIGetStageMax(const Collection& col13, const Candidates::Draw& draw) const {
    return BestOf(col13.Mask(), &draw);
}

std::vector<Stage> ZANGameLogic::_AllKindStage(const Collection& col13) const {
    return ScreenedCandidates(col13.Mask(), nullptr);
}

std::vector<Stage> ZANGameLogic::_AllKindStage(const Collection& col13,
                                               const Candidates::Draw& draw) const {
    return ScreenedCandidates(col13.Mask(), &draw);
}

std::vector<Stage> ZANGameLogic::_GetStageFromStraightFlush(const Collection& col13) const {
    return Collect([&](Candidates::Sink& s) {
        Candidates::Ladder(col13.Mask(), Candidates::Kind::StraightFlush, s);
    });
}

std::vector<Stage> ZANGameLogic::_GetStageFromFourOfAKind(const Collection& col13) const {
    return Collect([&](Candidates::Sink& s) {
        Candidates::Ladder(col13.Mask(), Candidates::Kind::FourOfAKind, s);
    });
}

std::vector<Stage> ZANGameLogic::_GetStageFromFullHouse(const Collection& col13) const {
    return Collect([&](Candidates::Sink& s) {
        Candidates::Ladder(col13.Mask(), Candidates::Kind::FullHouse, s);
    });
}

std::vector<Stage> ZANGameLogic::_GetStageFromFlush(const Collection& col13) const {
    return Collect(
        [&](Candidates::Sink& s) { Candidates::Ladder(col13.Mask(), Candidates::Kind::Flush, s); });
}

std::vector<Stage> ZANGameLogic::_GetStageFromStaight(const Collection& col13) const {
    return Collect([&](Candidates::Sink& s) {
        Candidates::Ladder(col13.Mask(), Candidates::Kind::Straight, s);
    });
}

std::vector<Stage> ZANGameLogic::_GetStageFromTriples(const Collection& col13) const {
    return Collect([&](Candidates::Sink& s) { Candidates::FromTriples(col13.Mask(), s); });
}

std::vector<Stage> ZANGameLogic::_GetStageFromPairs(const Collection& col13) const {
    return Collect([&](Candidates::Sink& s) { Candidates::FromPairs(col13.Mask(), s); });
}

ZANCardType ZANGameLogic::CheckFlush3(const Collection& col) const {
    const std::uint64_t m = col.Mask() & NUX::CORE::kFullDeckMask;
    // An empty mask has no lowest bit, so this test must come before LowestBit.
    if (m == 0) {
        return ZANCardType::Unknown;
    }
    // A card's index is rank times 4 plus suit: index 21 is rank 5, suit 1. Shifting kSpadeBits by
    // that suit selects its cards of every rank. The number of cards is not checked, so a single
    // card also gives Flush.
    const int suit = LowestBit(m) & 3;
    return (m & (NUX::CORE::kSpadeBits << suit)) == m ? ZANCardType::Flush : ZANCardType::Unknown;
}

ZANCardType ZANGameLogic::CheckStraight3(const Collection& col) const {
    const std::vector<int> cards = col.GetCardsIndex();
    // The loop below reads three entries, so fewer must stop here; of more than three, only the
    // first three count.
    if (cards.size() < 3) {
        return ZANCardType::Unknown;
    }
    std::array<int, 3> v{};
    for (int i = 0; i < 3; ++i) {
        const auto it = _DictRankToInt.find(static_cast<Rank>(cards[i] / 4));
        v[i] = it != _DictRankToInt.end() ? it->second : 0;
    }
    // Once sorted, two steps decide: A-2-3 gives 1, 2, 3 and passes, Q-K-A gives 1, 12, 13 and
    // fails, and 5-5-6 fails at the first step. ZANLogic::_IsStraight3 differs, since it accepts
    // Q-K-A.
    std::sort(v.begin(), v.end());
    return v[1] == v[0] + 1 && v[2] == v[0] + 2 ? ZANCardType::Straight : ZANCardType::Unknown;
}

ZANFullCardType ZANGameLogic::_CheckFullCard(const Collection& col) const {
    return ZANLogic::Instance().CheckTypeFullCards(col);
}

std::string ZANGameLogic::_GetNameCollectionSpecial(const Collection& col) const {
    // CheckTypeFullCards answers Unknown for a wrong size as well; this test lets the text tell
    // the two cases apart.
    if (col.Size() != 13) {
        return "Size is not 13";
    }
    return FullCardTypeName(ZANLogic::Instance().CheckTypeFullCards(col));
}

bool ZANGameLogic::_CompareCard(std::uint64_t A, std::uint64_t B) {
    return Candidates::CardValueBelow(A, B);
}

void ZANGameLogic::_SwapSortDecrease(std::vector<std::uint64_t>& listMask) {
    Candidates::SortDescending(listMask.data(), static_cast<int>(listMask.size()));
}

std::vector<Stage> QuickChoiceList(const std::vector<Stage>& candidates) {
    std::vector<Stage> choices;
    for (const Stage& s : candidates) {
        if (!s._IsNull()) {
            choices.push_back(s);
        }
    }
    return choices;
}

}  // namespace NUX::TARVIO
