#include "game/analysis/Frontier.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "game/logic/RowKey.h"

namespace NUX::TARVIO::Analysis {
namespace {

struct Point {
    std::uint64_t back = 0, middle = 0, front = 0;
    int index = 0;
};

// The points of a 2-D staircase, middle keys descending and front keys
// ascending: every point kept so far that nothing dominates.
class Staircase {
  public:
    // Some kept point has middle >= m and front >= f.
    bool Covers(std::uint64_t m, std::uint64_t f) const {
        // Points with middle >= m form a prefix; its last has the best front.
        const auto end = std::partition_point(steps_.begin(), steps_.end(),
                                              [&](const Point& p) { return p.middle >= m; });
        return end != steps_.begin() && std::prev(end)->front >= f;
    }
    void Add(const Point& p) {
        // Drop what the new point covers, then keep the order.
        steps_.erase(std::remove_if(steps_.begin(), steps_.end(),
                                    [&](const Point& q) {
                                        return q.middle <= p.middle && q.front <= p.front;
                                    }),
                     steps_.end());
        const auto at = std::partition_point(steps_.begin(), steps_.end(),
                                             [&](const Point& q) { return q.middle > p.middle; });
        steps_.insert(at, p);
    }

  private:
    std::vector<Point> steps_;
};

// The undominated points of one group in (middle, front), the first of equal ones.
void KeepMaxima(std::vector<Point>& group) {
    std::sort(group.begin(), group.end(), [](const Point& a, const Point& b) {
        if (a.middle != b.middle) {
            return a.middle > b.middle;
        }
        if (a.front != b.front) {
            return a.front > b.front;
        }
        return a.index < b.index;
    });
    std::vector<Point> kept;
    for (const Point& p : group) {
        if (kept.empty() || p.front > kept.back().front) {
            kept.push_back(p);
        }
    }
    group.swap(kept);
}

}  // namespace

std::vector<int> WorthALook(const Splits& splits) {
    const bool arrangements = splits.Seat() == 0 && splits.HandType() == ZANFullCardType::Unknown;
    // Backs strongest first; backs of equal strength form one group.
    std::array<int, Splits::kBacks> order{};
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const std::uint64_t ka = splits.BackRow(a).key, kb = splits.BackRow(b).key;
        return ka != kb ? ka > kb : a < b;
    });
    // No front row of this hand is stronger than this.
    std::uint64_t strongestFront = 0;
    for (int f = 0; f < Splits::kFronts; ++f) {
        strongestFront = std::max(strongestFront, splits.FrontRow(f).key);
    }
    int special = -1;
    Staircase stronger;
    std::vector<int> kept;
    std::vector<Point> group;
    group.reserve(4 * Splits::kMiddles);
    for (std::size_t g = 0; g < order.size();) {
        const std::uint64_t backKey = splits.BackRow(order[g]).key;
        group.clear();
        // Its rows are at best a middle as strong as the back and the
        // strongest front: when stronger backs cover that, skip the group
        // (a special arrangement among them is found on a stronger back
        // too, or the group's backs are too weak to hold flushes).
        if (!arrangements || special >= 0) {
            if (stronger.Covers(backKey, std::min(backKey, strongestFront))) {
                while (g < order.size() && splits.BackRow(order[g]).key == backKey) {
                    ++g;
                }
                continue;
            }
        }
        std::uint64_t bestMiddle = 0, bestFront = 0;
        std::size_t end = g;
        for (; end < order.size() && splits.BackRow(order[end]).key == backKey; ++end) {
            const int b = order[end];
            splits.ForEach(
                b, b + 1,
                [&](int i, const Splits::Row& back, const Splits::Row& m, const Splits::Row& f) {
                    if (!KeysInOrder(back.key, m.key, f.key)) {
                        return;
                    }
                    if (arrangements && SpecialArrangementOf(back.facts, m.facts, f.facts) !=
                                            ZANSpecialType::Unknown) {
                        special = special < 0 ? i : std::min(special, i);
                        return;
                    }
                    group.push_back({back.key, m.key, f.key, i});
                    bestMiddle = std::max(bestMiddle, m.key);
                    bestFront = std::max(bestFront, f.key);
                });
        }
        g = end;
        // A stronger back already covers the best this group could offer.
        if (group.empty() || stronger.Covers(bestMiddle, bestFront)) {
            continue;
        }
        KeepMaxima(group);
        std::size_t fresh = 0;
        for (const Point& p : group) {
            if (!stronger.Covers(p.middle, p.front)) {
                group[fresh++] = p;
            }
        }
        for (std::size_t k = 0; k < fresh; ++k) {
            stronger.Add(group[k]);
            kept.push_back(group[k].index);
        }
    }
    if (special >= 0) {
        kept.push_back(special);
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

}  // namespace NUX::TARVIO::Analysis
