// The game's surviving objects on a headless runtime, as a scene test sees
// them: every runtime is a new launch of the game, and nothing is cleaned by
// hand between two of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdsProvider.h"
#include "engine/desktop/HeadlessRuntime.h"
#include "engine/services/BundleWriter.h"
#include "engine/services/MemoryPreferences.h"
#include "game/logic/ZANController.h"
#include "game/services/SoundClips.h"
#include "game/services/ZANAdsManager.h"
#include "game/services/ZANSoundManager.h"
#include "game/services/web/ZANWebService.h"
#include "game/state/ZANChipManager.h"
#include "game/state/ZANGameManager.h"

namespace NUX::TARVIO {
namespace {

constexpr const char* kStartUp = "Assets/Scenes/PageLoad.scene";

// Nothing made here is kept: the tests reach the managers through statics such as
// ZANGameManager::instance, or see their effect on the runtime.
void BuildStartUp(engine::App& app) {
    app.CreateObject("GameManager").AddComponent<ZANGameManager>();
    app.CreateObject("SoundManager").AddComponent<ZANSoundManager>();
    app.CreateObject("AdsManager").AddComponent<ZANAdsManager>();
    app.CreateObject("Chips").AddComponent<ZANChipManager>();
}

// Without a disk the pointer stays null, and the tests expect the values of a new installation. A
// disk is passed by bare pointer and stays the caller's, so it has to outlive the runtime.
engine::HeadlessOptions Headless(engine::MemoryPreferences* disk = nullptr) {
    engine::HeadlessOptions o;
    o.draw = false;
    o.preferences = disk;
    return o;
}

TEST(GameLaunchTest, EveryRuntimeIsAFreshLaunch) {
    // One launch could not show a leftover. The second round meets whatever the first runtime's
    // teardown left in the statics.
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        engine::HeadlessRuntime rt(Headless());
        ASSERT_TRUE(rt.harness().Load(kStartUp, BuildStartUp));

        ZANWebService* web = ZANWebService::Instance();
        ASSERT_NE(web, nullptr) << "the last launch's teardown does not carry over";
        EXPECT_TRUE(ZANController::Instance().IsInitialized());
        EXPECT_EQ(web->PromoteFolder(), rt.dataFolder() / "promote-res");

        ASSERT_TRUE(ZANGameManager::instance);
        EXPECT_EQ(ZANGameManager::instance->_GetOpenAppCount(), 1);
        EXPECT_EQ(ZANChipManager::_GetChipPlayer(0), 1000);
        // Addresses are compared, because the global accessor has to give this runtime's own
        // provider and not the one of the launch before.
        EXPECT_EQ(&engine::Ads(), &rt.ads());
        EXPECT_TRUE(engine::Ads().IsRewardVideoAvailable()) << "started by the ads manager";
        EXPECT_FALSE(engine::Ads().IsInterstitialAvailable()) << "nothing interrupts play";
        // Brings this launch to 1500 chips, so the check for 1000 in the second round fails if the
        // balance carries over.
        ZANChipManager::_PlusChipPlayer(0, 500);  // gone with this launch's store
    }
}

TEST(GameLaunchTest, ARelaunchOnTheSameStoreRemembers) {
    // Declared outside the loop, so it outlives both runtimes and is the one store they share.
    engine::MemoryPreferences disk;
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE(launch);
        engine::HeadlessRuntime rt(Headless(&disk));
        ASSERT_TRUE(rt.harness().Load(kStartUp, BuildStartUp));
        EXPECT_EQ(ZANGameManager::instance->_GetOpenAppCount(), launch);
        // The 500 chips are added after this check: launch 1 expects 1000 + 500 * 0 = 1000, launch
        // 2 expects 1000 + 500 * 1 = 1500.
        EXPECT_EQ(ZANChipManager::_GetChipPlayer(0), 1000 + 500 * (launch - 1));
        ZANChipManager::_PlusChipPlayer(0, 500);
    }
}

TEST(GameLaunchTest, SoundsComeFromTheRuntimesBundles) {
    engine::HeadlessRuntime rt(Headless());
    engine::BundleWriter w;
    // The four bytes hold no samples; the check at the end looks only at the musicPlaying flag.
    ASSERT_TRUE(w.Add(std::string(SoundClips::kMusicName), engine::AssetKind::Sound,
                      std::vector<std::uint8_t>{'R', 'I', 'F', 'F'}));
    // The bundle has to be in before the load, since the sound manager is made by that load and
    // the music is checked right after it.
    ASSERT_TRUE(rt.AddBundle(w.ToBytes()).ok());
    ASSERT_TRUE(rt.harness().Load(kStartUp, BuildStartUp));
    EXPECT_TRUE(rt.audio().musicPlaying) << "music is on at a fresh installation";
}

}  // namespace
}  // namespace NUX::TARVIO
