#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Text.h"
#include "game/analysis/Expectation.h"
#include "game/logic/Stage.h"
#include "game/table/BackgroundWork.h"

namespace NUX::TARVIO {

// The panel's expected points, while "Show expected points" is on: each
// quick choice's figure on its button, beside its caption, and the player's
// current rows' figure in a box of its own. Each is worked out on the
// analysis pool (a PointsQuery over the unseen cards, the same deals for
// every arrangement of the match) and shown once the frame may read it; until
// then its place says "…", never a figure of other rows. The controller says
// when the panel opens, when the rows change and when it closes; what is
// running then for rows no longer wanted is let go (cancelled, never waited
// for). A figure once worked out is kept for the rest of the deal, so rows
// taken again show theirs at once.
class PanelExpectation : public engine::Component {
  public:
    // Sampled deals behind each figure.
    static inline int deals = 2000;
    // Queries let go before the frame read them, over the process (tests).
    static inline int dropped = 0;

    // Wired by the builder: each quick choice's caption and figure, the
    // current rows' box and its figure.
    std::array<engine::Text*, 6> quickCaption{};
    std::array<engine::Text*, 6> quickFigure{};
    engine::GameObject* box = nullptr;
    engine::Text* boxFigure = nullptr;

    // What the figures are worked out for.
    struct Hand {
        std::uint64_t cards = 0;          // the player's thirteen
        std::vector<Stage> quickChoices;  // as the buttons show them
        bool quickShown = false;          // the quick-choice column is open
        std::array<bool, 3> robotPresent{true, true, true};
        std::uint64_t seed = 0;
    };

    // The panel opens on `rows`.
    void Open(const Hand& hand, const Stage& rows);
    // The player's rows changed (a swap, the row swap, a quick choice).
    void RowsChanged(const Stage& rows);
    // The panel closed ("done"), or the table is left: lets go of what runs.
    void Close();
    // The setting was flipped: shows the figures (working them out) or hides them.
    void Refresh();

    // A figure being worked out (tests).
    bool Working() const { return quickQuery_ != nullptr || rowsQuery_ != nullptr; }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    struct Known {
        std::array<std::uint64_t, 3> rows{};
        std::optional<double> mean;  // none: the rows could not be estimated
    };
    bool On() const;
    const Known* Find(const Stage& rows) const;
    void Remember(const Stage& rows, const Analysis::PointsEstimate* estimate);
    std::unique_ptr<Analysis::PointsQuery> Query(const std::vector<Stage>& arrangements) const;
    void StartWanted();
    void Drop(std::unique_ptr<Analysis::PointsQuery>& query);
    void Show();

    Hand hand_;
    bool open_ = false;
    Stage rows_;
    std::vector<Known> known_;
    std::unique_ptr<Analysis::PointsQuery> quickQuery_, rowsQuery_;
    FrameGate quickGate_, rowsGate_;
    Stage queried_;  // the rows rowsQuery_ works on
};

}  // namespace NUX::TARVIO
