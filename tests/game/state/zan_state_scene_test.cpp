/*
 * Loads scenes in an engine harness and follows the two managers through the changes. The game
 * manager is persistent and outlives the scene that made it, so the copy built by a later scene
 * counts an opening and removes itself. The chip manager goes with its scene, and the copy in the
 * next scene becomes the instance. The chips and the opening count lie in the save store, so they
 * carry on whichever object is in charge.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Harness.h"
#include "game/state/ZANChipManager.h"
#include "game/state/ZANGameManager.h"
#include "tests/game/state/StateFixture.h"

namespace NUX::TARVIO {
namespace {

constexpr const char* kMenu = "Assets/Scenes/Menu.scene";
constexpr const char* kTable = "Assets/Scenes/Table.scene";

// Both scenes hold their own game manager and chip manager, as the real
// scenes do; every load after the first brings a duplicate game manager.
void BuildMenu(engine::App& app) {
    app.CreateObject("GameManager").AddComponent<ZANGameManager>();
    app.CreateObject("MenuChips").AddComponent<ZANChipManager>();
}

void BuildTable(engine::App& app) {
    app.CreateObject("GameManager").AddComponent<ZANGameManager>();
    app.CreateObject("TableChips").AddComponent<ZANChipManager>();
}

class ZANStateSceneTest : public testing::StateFixture {
  protected:
    // The fixture's own set-up runs first; the scenes are just registered here, and no manager
    // exists until a test loads one.
    void SetUp() override {
        StateFixture::SetUp();
        h_.app().RegisterScene(kMenu, BuildMenu);
        h_.app().RegisterScene(kTable, BuildTable);
    }

    int GameManagerObjects() { return static_cast<int>(h_.app().FindAll("GameManager").size()); }
    // An empty name stands for no live instance, so a failed expectation is reported instead of a
    // null handle being followed.
    std::string ChipOwner() const {
        return ZANChipManager::instance ? ZANChipManager::instance->gameObject().name() : "";
    }

    engine::Harness h_;
};

TEST_F(ZANStateSceneTest, GameManagerSurvivesAndDuplicatesCountOpenings) {
    ASSERT_TRUE(h_.Load(kMenu));
    ZANGameManager* first = ZANGameManager::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().persistent());
    EXPECT_EQ(first->_GetOpenAppCount(), 1);
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(0), 1000);
    EXPECT_EQ(ChipOwner(), "MenuChips");
    // A copy of the handle can still be asked whether its object is alive after the scene has
    // gone, which a raw pointer could not.
    const engine::Handle<ZANChipManager> menuChips = ZANChipManager::instance;

    struct Step {
        const char* scene;
        int openings;
        const char* chipOwner;
    };
    // The first load counted 1, and the duplicate in each later load adds one, giving 2, 3 and 4.
    // Loading the menu over itself comes first because the old and new chip managers then share a
    // name.
    const Step steps[] = {
        {kMenu, 2, "MenuChips"}, {kTable, 3, "TableChips"}, {kMenu, 4, "MenuChips"}};
    for (const auto& step : steps) {
        ASSERT_TRUE(h_.Load(step.scene)) << step.scene;
        EXPECT_EQ(ZANGameManager::instance.get(), first) << step.scene;
        EXPECT_EQ(GameManagerObjects(), 1) << "the duplicate removed itself in " << step.scene;
        EXPECT_EQ(first->_GetOpenAppCount(), step.openings) << step.scene;
        EXPECT_EQ(ChipOwner(), step.chipOwner) << "re-registered in " << step.scene;
    }
    EXPECT_FALSE(menuChips.alive()) << "went with its scene";
    EXPECT_EQ(ZANChipManager::_GetChipPlayer(0), 1000) << "first chips granted once";
}

TEST_F(ZANStateSceneTest, DestroyedGameManagerCountsAsNone) {
    ASSERT_TRUE(h_.Load(kMenu));
    const engine::Handle<ZANGameManager> first = ZANGameManager::instance;
    h_.app().Destroy(&first->gameObject());
    // A frame is run after Destroy so that the removal has taken effect before the handle is
    // checked.
    h_.Advance();
    EXPECT_FALSE(ZANGameManager::instance.alive());

    ASSERT_TRUE(h_.Load(kTable));
    ZANGameManager* next = ZANGameManager::instance.get();
    ASSERT_NE(next, nullptr) << "the table's manager took over";
    EXPECT_TRUE(next->gameObject().persistent());
    // The count is kept in the store and not in the object: the destroyed manager left 1, and its
    // successor raises it to 2.
    EXPECT_EQ(next->_GetOpenAppCount(), 2);
    ASSERT_TRUE(h_.Load(kMenu));
    EXPECT_EQ(ZANGameManager::instance.get(), next);
}

TEST_F(ZANStateSceneTest, FlagsLiveAsLongAsTheSurvivor) {
    ASSERT_TRUE(h_.Load(kMenu));
    ZANGameManager::instance->_SetChanged(true);
    ZANGameManager::instance->_SetDailyRewardStatus(true);
    // The table brings a duplicate with fresh flags. Had it replaced the first manager, both flags
    // would read false below.
    ASSERT_TRUE(h_.Load(kTable));
    EXPECT_TRUE(ZANGameManager::instance->_GetChanged());
    EXPECT_TRUE(ZANGameManager::instance->_GetDailyRewardStatus());
}

}  // namespace
}  // namespace NUX::TARVIO
