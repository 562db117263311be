// A chip change outside the settlement is one save carrying both of its
// halves, so a crash can never keep one without the other.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/io/StoredNumber.h"
#include "game/state/ZANConfig.h"
#include "tests/game/menu/MenuFixture.h"

namespace NUX::TARVIO::testing {
namespace {

using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;

class MenuSavesTest : public MenuFixture {
  protected:
    // A value as one save left it ("" when absent).
    std::string Saved(const engine::PreferenceMap& state, const char* key, bool number = false) {
        const auto it = state.find(io().ParseKey(key));
        if (it == state.end()) {
            return "";
        }
        if (number) {
            return std::to_string(std::get<int>(it->second));
        }
        return std::get<std::string>(it->second);
    }
};

TEST_F(MenuSavesTest, EachTwoPartChangeIsOneSave) {
    struct Case {
        const char* name;
        std::function<void()> setUp, change;
        // True when a saved state holds both halves, or neither.
        std::function<bool(const engine::PreferenceMap& before, const engine::PreferenceMap& now)>
            whole;
    };
    const Case cases[] = {
        {"daily gift", [&] { gm().SetRewardDialog(0); },
         [&] { menu()._ReceiveDailyRewardButton(); },
         [&](const auto& before, const auto& now) {
             const bool claimed = Saved(now, Keys::KEY_REWARD) != Saved(before, Keys::KEY_REWARD);
             const bool paid =
                 Saved(now, Keys::KEY_PLAYER_CHIP) != Saved(before, Keys::KEY_PLAYER_CHIP);
             return claimed == paid;
         }},
        {"new game",
         [&] {
             gm()._SetPlaying(1);
             ZANChipManager::_SetChipPlayer(0, 25000);
         },
         [&] { menu()._NewGameButtonEvent(); },
         [&](const auto&, const auto& now) {
             return (Saved(now, Keys::KEY_ZAN_PLAYING, true) == "0") ==
                    (Saved(now, Keys::KEY_PLAYER_CHIP) == "15000");
         }},
        {"first chips",
         [&] {
             io().Delete(Keys::KEY_ZAN_FIRST_TIME_REICEVE_CHIP);
             io().Set(Keys::KEY_PLAYER_CHIP, "", false);  // as on a fresh installation
         },
         [&] { ZANChipManager::_FirstTimeReiceveChip(); },
         [&](const auto&, const auto& now) {
             const bool marked = !Saved(now, Keys::KEY_ZAN_FIRST_TIME_REICEVE_CHIP, true).empty();
             return marked == (Saved(now, Keys::KEY_PLAYER_CHIP) == "1000");
         }},
        {"robot identity", [] {}, [&] { gm()._RandomBot(1); },
         [&](const auto&, const auto& now) {
             return Saved(now, Keys::KEY_ROBOT_02_NAME_INDEX, true) ==
                    Saved(now, Keys::KEY_ROBOT_02_AVARTAR_INDEX, true);
         }},
    };
    for (const Case& c : cases) {
        Launch();
        c.setUp();
        io().SaveAll();
        const engine::PreferenceMap before = store_.saved.back();
        store_.saved.clear();
        c.change();  // as a frame would, but outside one: every save is made at once
        ASSERT_EQ(store_.saved.size(), 1u) << c.name;
        EXPECT_TRUE(c.whole(before, store_.saved.front())) << c.name;
        EXPECT_NE(store_.saved.front(), before) << c.name << ": the change was saved";
    }
}

}  // namespace
}  // namespace NUX::TARVIO::testing
