// Drawing order: sorting groups, an object brought to the front for a drag,
// and a row raised by +11 on each card.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Harness.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/SortingGroup.h"

using engine::App;
using engine::GameObject;
using engine::Harness;
using engine::Image;
using engine::SortingGroup;

namespace {

// Two rows of cards: RowA holds A0 (order 0) and A1 (order 5), RowB holds B0
// (order 3) and B1 (order 100); a Table card T (order 4) sits beside them.
// Every card overlaps at the origin and draws its own texture, so the frame
// tells which card is where.
class Rows {
  public:
    Rows() {
        rowA = &app().CreateObject("RowA");
        Card("A0", 0, rowA);
        Card("A1", 5, rowA);
        rowB = &app().CreateObject("RowB");
        Card("B0", 3, rowB);
        Card("B1", 100, rowB);
        Card("T", 4, nullptr);
    }

    Image& Card(const std::string& name, int order, GameObject* parent) {
        GameObject& o = app().CreateObject(name, parent);
        auto& image = o.AddComponent<Image>();
        image.order = order;
        image.SetTexture(static_cast<engine::TextureId>(names.size() + 1));
        names.push_back(name);
        return image;
    }
    Image& Of(const std::string& name) { return *h.Get<Image>(name); }

    // Cards in the order the frame draws them, bottom first.
    std::vector<std::string> Drawn() {
        h.Advance(1);
        std::vector<std::string> out;
        for (const auto& item : app().drawList().items)
            out.push_back(names[item.sprite.texture - 1]);
        return out;
    }
    // The card a click at the origin would reach.
    std::string Hit() {
        const engine::Graphic* g = app().HitTest({0, 0});
        return g ? g->gameObject().name() : "";
    }

    App& app() { return h.app(); }
    Harness h;
    GameObject* rowA = nullptr;
    GameObject* rowB = nullptr;
    std::vector<std::string> names;
};

TEST(SortingGroups, GroupsSortAsOneUnitAndTheirChildrenInsideThem) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void(Rows&)> arrange;
        Names drawn;
    };
    const Case cases[] = {
        {"no group: one order for all", [](Rows&) {}, {"A0", "B0", "T", "A1", "B1"}},
        {"rows as groups of order 0: tree order between them, T after",
         [](Rows& s) {
             s.rowA->AddComponent<SortingGroup>();
             s.rowB->AddComponent<SortingGroup>();
         },
         {"A0", "A1", "B0", "B1", "T"}},
        {"a row's group order lifts the whole row",
         [](Rows& s) {
             s.rowA->AddComponent<SortingGroup>().order = 10;
             s.rowB->AddComponent<SortingGroup>().order = 1;
         },
         {"B0", "B1", "T", "A0", "A1"}},
        {"a group below a loose card",
         [](Rows& s) { s.rowB->AddComponent<SortingGroup>().order = -1; },
         {"B0", "B1", "A0", "T", "A1"}},
        {"+11 on a row's cards lifts them over the rest of their group",
         [](Rows& s) {
             s.Of("A0").order += 11;
             s.Of("A1").order += 11;
         },
         {"B0", "T", "A0", "A1", "B1"}},
        {"a graphic on the group's own object sorts inside it",
         [](Rows& s) {
             s.rowA->AddComponent<SortingGroup>().order = 4;
             auto& frame = s.rowA->AddComponent<Image>();
             frame.order = 1;
             frame.SetTexture(static_cast<engine::TextureId>(s.names.size() + 1));
             s.names.push_back("RowA");
         },
         {"B0", "A0", "RowA", "A1", "T", "B1"}},
        {"a switched-off group is no group",
         [](Rows& s) { s.rowA->AddComponent<SortingGroup>().SetEnabled(false); },
         {"A0", "B0", "T", "A1", "B1"}},
    };
    for (const Case& c : cases) {
        Rows rows;  // each case on a scene of its own
        c.arrange(rows);
        EXPECT_EQ(rows.Drawn(), c.drawn) << c.what;
        EXPECT_EQ(rows.Hit(), c.drawn.back()) << c.what << ": the pointer reaches the top one";
    }
}

class FrontAndNesting : public ::testing::Test, public Rows {};

TEST_F(FrontAndNesting, NestedGroupsSortInsideTheirParentGroup) {
    rowA->AddComponent<SortingGroup>().order = 200;
    GameObject& pair = app().CreateObject("Pair", rowA);
    pair.AddComponent<SortingGroup>().order = -1;  // first inside RowA
    Card("P0", 50, &pair);
    Card("P1", 40, &pair);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"B0", "T", "B1", "P1", "P0", "A0", "A1"}));
}

TEST_F(FrontAndNesting, BringToFrontLiftsAnObjectToTheTopOfItsGroupUntilSentBack) {
    rowA->AddComponent<SortingGroup>().order = 10;
    rowB->AddComponent<SortingGroup>().order = 20;
    GameObject& a0 = *h.Find("A0");
    Card("A0Face", -7, &a0);  // a child keeps its place inside the lifted card
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"T", "A0Face", "A0", "A1", "B0", "B1"}));

    a0.BringToFront();
    EXPECT_TRUE(a0.inFront());
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"T", "A1", "A0Face", "A0", "B0", "B1"}))
        << "on top of its own row only: RowB stays above RowA";

    h.Find("A1")->BringToFront();  // the later one wins
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"T", "A0Face", "A0", "A1", "B0", "B1"}));
    h.Find("A1")->SendBack();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"T", "A1", "A0Face", "A0", "B0", "B1"}));

    // Without RowA's group the card is in the scene's group: above RowB too.
    rowA->GetComponent<SortingGroup>()->SetEnabled(false);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"T", "A1", "B0", "B1", "A0Face", "A0"}));
    EXPECT_EQ(Hit(), "A0");

    a0.SendBack();
    EXPECT_FALSE(a0.inFront());
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"A0Face", "A0", "T", "A1", "B0", "B1"}));
    EXPECT_EQ(Hit(), "B1");
}

}  // namespace
