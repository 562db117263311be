// Where the table puts things at 1280x720: at the end of a match with every
// line of the points breakdown up, and with the side menu out, no two pieces
// of the screen cover each other, and each seat's plate sits by its rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Image.h"
#include "engine/runtime/Text.h"
#include "game/table/PanelLayout.h"
#include "game/table/TableLayout.h"
#include "tests/game/table/TableFixture.h"

namespace NUX::TARVIO::testing {
namespace {

struct Piece {
    std::string name;
    engine::Rect box;
};

engine::Rect Around(const engine::Image& image) {
    const engine::Vec3 p = image.gameObject().WorldPosition();
    const engine::Vec3 s = image.gameObject().WorldScale();
    const float w = image.size.x * s.x / 2, h = image.size.y * s.y / 2;
    return {{p.x - w, p.y - h}, {p.x + w, p.y + h}};
}

engine::Rect Union(engine::Rect a, engine::Rect b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // A shared edge is no overlap.
    constexpr float kSlack = 0.01f;
    return a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x && a.min.y + kSlack < b.max.y &&
           b.min.y + kSlack < a.max.y;
}

class TableLayoutTest : public TableFixture {
  protected:
    engine::Image& ImageOf(const std::string& name) {
        engine::Image* image = h().Get<engine::Image>(name);
        EXPECT_NE(image, nullptr) << name;
        return *image;
    }
    void Add(const std::string& name, engine::Rect box) { pieces_.push_back({name, box}); }
    void AddImage(const std::string& name) {
        if (IsShown(name)) {
            Add(name, Around(ImageOf(name)));
        }
    }
    void AddText(const std::string& name) {
        if (IsShown(name)) {
            Add(name, h().Get<engine::Text>(name)->Bounds());
        }
    }
    // Every shown piece of the table, each seat's rows as one.
    void Collect() {
        pieces_.clear();
        for (int s = 0; s < 4; ++s) {
            const std::string n = std::to_string(s);
            engine::Rect rows = Around(*table_->cardShow[static_cast<std::size_t>(13 * s)]);
            for (int k = 1; k < 13; ++k) {
                rows = Union(rows, Around(*table_->cardShow[static_cast<std::size_t>(13 * s + k)]));
            }
            Add("rows" + n, rows);
            Add("plate" + n,
                Around(*h().Find("Seat" + n)->children()[0]->GetComponent<engine::Image>()));
            if (IsShown("SetOfTotalPoint" + n)) {
                Add("points" + n, Around(*h().Find("SetOfTotalPoint" + n)
                                              ->children()[0]
                                              ->GetComponent<engine::Image>()));
            }
            AddImage("PlayerWin" + n);
            AddText("WinLoseText" + n);
        }
        if (IsShown("MainPlayerCalPoint")) {
            bool first = true;
            engine::Rect box{};
            for (engine::GameObject* line : table_->breakdownLine) {
                if (line->activeInHierarchy()) {
                    const engine::Rect r =
                        Around(*line->children()[0]->GetComponent<engine::Image>());
                    box = first ? r : Union(box, r);
                    first = false;
                }
            }
            Add("breakdown", box);
        }
        AddImage("ReturnButton");
        AddImage("SmenuButton");
        AddImage("ContinueButton");
        AddImage("ReviewButton");
        AddText("MoneyText");
    }
    void ExpectApartAndInView() {
        const float halfW = 640.0f / 72, halfH = 360.0f / 72;
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            const engine::Rect& a = pieces_[i].box;
            EXPECT_TRUE(a.min.x >= -halfW && a.max.x <= halfW && a.min.y >= -halfH &&
                        a.max.y <= halfH)
                << pieces_[i].name << " leaves the view";
            for (std::size_t j = i + 1; j < pieces_.size(); ++j) {
                EXPECT_FALSE(Overlap(a, pieces_[j].box))
                    << pieces_[i].name << " covers " << pieces_[j].name;
            }
        }
    }
    std::vector<Piece> pieces_;
};

TEST_F(TableLayoutTest, NothingCoversAnythingElseAndEachNameSitsByItsCards) {
    ChooseTable(100);
    // A robot's dragon and a sweep: all five lines of the breakdown.
    SaveTwoHands("As Ah Kd Qc 9s 8h 8d 6c 5s 4h 3d 3c 2s",
                 "3s 4s 5h 6h 7h 8s 9h 10h Jh Qh Kh Ad 2h", 100);
    LoadTable();
    UntilArranging();
    Confirm();
    UntilSettled();
    int lines = 0;
    for (engine::GameObject* line : table_->breakdownLine) {
        lines += line->activeInHierarchy() ? 1 : 0;
    }
    EXPECT_EQ(lines, kBreakdownLines - 1) << "all but the mis-set's";
    Collect();
    ExpectApartAndInView();
    Shot("layout_settled");

    // The top and bottom plates end within a card's width of their rows.
    for (int s : {0, 2}) {
        const std::string n = std::to_string(s);
        const engine::Rect plate =
            Around(*h().Find("Seat" + n)->children()[0]->GetComponent<engine::Image>());
        const engine::Rect firstCard = Around(*table_->cardShow[static_cast<std::size_t>(13 * s)]);
        EXPECT_LT(firstCard.min.x - plate.max.x, layout::TableCardSize().x) << s;
        EXPECT_GT(firstCard.min.x - plate.max.x, 0) << s;
    }

    // The side menu out: it covers no seat either.
    ASSERT_TRUE(h().Click("SmenuButton"));
    h().AdvanceSeconds(0.5);
    Collect();
    Add("side menu", Around(*h().Find("SidePanel")->children()[0]->GetComponent<engine::Image>()));
    ExpectApartAndInView();
    Shot("layout_side_menu");
}

// The table places the panel's cards, labels, marks and quick choices by
// rounded numbers of its own; each must stay on the well the picture draws.
TEST(TablePanelPlacesTest, EveryPlaceSitsOnItsWell) {
    constexpr float kWithin = 0.05f / 72;  // a twentieth of a pixel
    const auto fromCentre = [](double x) {
        return static_cast<float>((x - panel::kWidth / 2.0) / 72);
    };
    for (int p = 0; p < kHandCards; ++p) {
        const panel::Point well = panel::CardCenter(p);
        const engine::Vec2 home = layout::PanelHome(p);
        EXPECT_NEAR(home.x, fromCentre(well.x), kWithin) << p;
        EXPECT_FLOAT_EQ(home.y, static_cast<float>((panel::kHeight / 2.0 - well.y) / 72)) << p;
    }
    EXPECT_NEAR(layout::kPanelLabelX, fromCentre(panel::kLabelLeft + panel::kLabelWidth / 2),
                kWithin);
    EXPECT_NEAR(layout::kPanelMarkX, fromCentre(panel::kMarkLeft + panel::kMarkSize / 2), kWithin);
    // The quick-choice area stands against the panel's right edge.
    EXPECT_NEAR(layout::kQuickAreaX, fromCentre(panel::kWidth + panel::kQuickWidth / 2.0), kWithin);
}

}  // namespace
}  // namespace NUX::TARVIO::testing
