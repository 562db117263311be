/*
 * Drives the sound manager inside a headless harness and judges it by what a recording audio back
 * end was asked to play. A test builds clip bundles in memory, puts them in a SoundScene on the
 * fixture's preferences store, loads the menu scene and then calls the manager through its static
 * instance. The on/off switches live in that store, so tests that need a given start value write
 * it before the scene exists. Tests that loop over cases call SetUp again by hand to begin each
 * pass with a new fixture state.
 */
#include "game/services/ZANSoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Installed.h"
#include "engine/runtime/Harness.h"
#include "engine/services/AssetBundle.h"
#include "engine/services/BundleRegistry.h"
#include "engine/services/BundleWriter.h"
#include "game/services/SoundClips.h"
#include "game/state/ZANConfig.h"
#include "game/state/ZANGameManager.h"
#include "tests/game/state/StateFixture.h"

namespace NUX::TARVIO {
namespace {

using Keys = ZANConfig::KEY_ZAN_SAVE_DATA;
constexpr const char* kMenu = "Assets/Scenes/Menu.scene";
constexpr const char* kTable = "Assets/Scenes/Table.scene";

// A name alone is enough to make a sound clip. The default bytes are just the RIFF tag with no
// audio behind it, which the harness accepts as a clip; an empty vector is how a test gets one
// that does not decode.
struct Asset {
    std::string name;
    engine::AssetKind kind = engine::AssetKind::Sound;
    std::vector<std::uint8_t> bytes = {'R', 'I', 'F', 'F'};
};

// Goes through the real writer and loader, not a stub. The checks are EXPECT because gtest's
// ASSERT macros only work in functions that return void.
engine::AssetBundle MakeBundle(const std::vector<Asset>& assets) {
    engine::BundleWriter writer;
    for (const auto& a : assets) {
        EXPECT_TRUE(writer.Add(a.name, a.kind, a.bytes)) << a.name;
    }
    auto bundle = engine::AssetBundle::LoadFromMemory(writer.ToBytes());
    EXPECT_TRUE(bundle.ok()) << bundle.error();
    return bundle.value();
}

std::vector<Asset> AllClips() {
    std::vector<Asset> all{{std::string(SoundClips::kMusicName)}};
    for (auto name : SoundClips::kEffectNames) {
        all.push_back({std::string(name)});
    }
    return all;
}

// A menu holding the game manager (it writes the first-run switches) and the
// sound manager, wired to the test's bundles; every scene brings both again.
class SoundScene {
  public:
    // Launches on the test's store.
    SoundScene(CORE::PreferencesStore& store, const std::vector<Asset>& assets,
               bool wireBundles = true)
        : wire_(wireBundles), h(Launch(store)) {
        // An empty list adds no bundle at all, not an empty one, so the registry starts with
        // nothing in it.
        if (!assets.empty()) {
            registry.Add(MakeBundle(assets));
        }
        // The lambda keeps this and runs at each scene load, so a SoundScene has to stay at the
        // address where it was built.
        const auto build = [this](engine::App& app) {
            app.CreateObject("GameManager").AddComponent<ZANGameManager>();
            auto& sound = app.CreateObject("SoundManager").AddComponent<ZANSoundManager>();
            sound.bundles = wire_ ? &registry : nullptr;
        };
        h.app().RegisterScene(kMenu, build);
        h.app().RegisterScene(kTable, build);
    }

    // Dereferences the static instance, which exists only once a scene has been built; hence the
    // ASSERT on Load in the tests before it is used.
    ZANSoundManager& Sound() { return *ZANSoundManager::instance.get(); }
    engine::RecordingAudio& Audio() { return h.audio(); }

    engine::BundleRegistry registry;  // outlives the harness below
    // Kept as a member because the scene builder reads it at each load, after the constructor's
    // argument is gone.
    bool wire_;
    engine::Harness h;

  private:
    // Static because it runs in the initializer list, before the harness exists. Handing over the
    // caller's store lets a switch written earlier reach the manager.
    static engine::Harness::Options Launch(CORE::PreferencesStore& store) {
        engine::Harness::Options o;
        o.preferences = &store;
        return o;
    }
};

class ZANSoundManagerTest : public testing::StateFixture {};

TEST_F(ZANSoundManagerTest, FreshInstallationStartsTheMusic) {
    SoundScene s(*store_, AllClips());
    ASSERT_TRUE(s.h.Load(kMenu));
    EXPECT_TRUE(s.Audio().musicPlaying);
    EXPECT_NE(s.Audio().music, 0u);
    // The playing flag alone would not tell which clip runs, so the id is matched with the
    // manager's own music clip.
    EXPECT_EQ(s.Audio().music, s.Sound().backgroundMusic.id);
    EXPECT_EQ(s.Sound()._GetBackGroundStatus(), 1);
    EXPECT_EQ(s.Sound()._GetEffectStatus(), 1);
}

TEST_F(ZANSoundManagerTest, StoredMusicOffStaysSilentAtStart) {
    // Written before the scene exists, so the first-run set-up has to leave a stored 0 alone
    // instead of putting its default 1 over it.
    Io().Set(Keys::KEY_SETTING_MUSIC_ENABLE, 0, true);
    SoundScene s(*store_, AllClips());
    ASSERT_TRUE(s.h.Load(kMenu));
    EXPECT_FALSE(s.Audio().musicPlaying);
    EXPECT_EQ(s.Sound()._GetBackGroundStatus(), 0);
}

TEST_F(ZANSoundManagerTest, EffectsFollowTheirSwitch) {
    SoundScene s(*store_, AllClips());
    ASSERT_TRUE(s.h.Load(kMenu));
    s.Sound()._PlayEffect(SoundClips::kClick);
    ASSERT_EQ(s.Audio().effects.size(), 1u);

    // One effect is recorded so far. The two calls made with the switch at 0 must leave the count
    // at 1, and they must not be queued either: after switching on, one click brings it to exactly
    // 2.
    s.Sound()._SetEffectStatus(0);
    s.Sound()._PlayEffect(SoundClips::kClick);
    s.Sound()._PlayEffect(SoundClips::kWin);
    EXPECT_EQ(s.Audio().effects.size(), 1u) << "effects off";
    EXPECT_TRUE(s.Audio().musicPlaying) << "the music has its own switch";

    s.Sound()._SetEffectStatus(1);
    s.Sound()._PlayEffect(SoundClips::kClick);
    ASSERT_EQ(s.Audio().effects.size(), 2u) << "the next click is audible";
    EXPECT_EQ(s.Audio().effects[1], s.Audio().effects[0]) << "the clip is decoded once";
}

// Each index plays the clip of its own name and no other; indexes outside the
// table play nothing.
TEST_F(ZANSoundManagerTest, EachIndexPlaysItsOwnClip) {
    for (int only = 0; only < static_cast<int>(SoundClips::kEffectCount); ++only) {
        SetUp();
        // The bundle holds a single clip, so a call that looks up another name finds nothing to
        // play.
        SoundScene s(*store_,
                     {{std::string(SoundClips::kEffectNames[static_cast<std::size_t>(only)])}});
        ASSERT_TRUE(s.h.Load(kMenu));
        std::vector<int> audible;
        // Runs one step past both ends of the table, from -1 to kEffectCount, to cover the bounds
        // checks too.
        for (int index = -1; index <= static_cast<int>(SoundClips::kEffectCount); ++index) {
            const std::size_t before = s.Audio().effects.size();
            s.Sound()._PlayEffect(index);
            // Growth of the record marks an index as audible. With only at 1 the list must be
            // exactly {1}: a mixed-up table gives another index, a missing one gives an empty
            // list.
            if (s.Audio().effects.size() != before) {
                audible.push_back(index);
            }
        }
        EXPECT_EQ(audible, std::vector<int>{only})
            << SoundClips::kEffectNames[static_cast<std::size_t>(only)];
    }
}

TEST_F(ZANSoundManagerTest, MusicStartsAndStopsWithItsSwitch) {
    SoundScene s(*store_, AllClips());
    ASSERT_TRUE(s.h.Load(kMenu));
    const engine::ClipId music = s.Audio().music;

    s.Sound()._StopBackGroundMusic();
    EXPECT_FALSE(s.Audio().musicPlaying);
    EXPECT_EQ(s.Sound()._GetBackGroundStatus(), 0);
    // The manager can start music in a later frame, as it does when a bundle arrives late, so a
    // few frames must pass to show that the switch holds it back.
    s.h.Advance(3);
    EXPECT_FALSE(s.Audio().musicPlaying) << "stays off";

    s.Sound()._PlayBackGroundMusic();
    EXPECT_TRUE(s.Audio().musicPlaying);
    EXPECT_EQ(s.Audio().music, music);
    EXPECT_EQ(s.Sound()._GetBackGroundStatus(), 1);
}

// One row per switch, with its setter and getter wrapped so that a single loop puts both through
// the same steps.
struct Switch {
    const char* name;
    const char* key;
    std::function<void(ZANSoundManager&, int)> set;
    std::function<int(ZANSoundManager&)> get;
};

// Switch writes wait for anyone's next SaveAll, like every unsaved setter.
TEST_F(ZANSoundManagerTest, SwitchWritesReachTheStoreWithTheNextSave) {
    const Switch switches[] = {
        {"effects", Keys::KEY_SETTING_SOUND_ENABLE,
         [](ZANSoundManager& m, int v) { m._SetEffectStatus(v); },
         [](ZANSoundManager& m) { return m._GetEffectStatus(); }},
        {"music", Keys::KEY_SETTING_MUSIC_ENABLE,
         [](ZANSoundManager& m, int v) { m._SetBackGroundStatus(v); },
         [](ZANSoundManager& m) { return m._GetBackGroundStatus(); }},
    };
    for (const auto& sw : switches) {
        SetUp();
        SoundScene s(*store_, AllClips());
        ASSERT_TRUE(s.h.Load(kMenu));
        sw.set(s.Sound(), 0);
        EXPECT_EQ(sw.get(s.Sound()), 0) << sw.name;
        // Restarting without a save must bring back 1. The manager object is still the same one,
        // so this also shows that it reads the switch from the store and keeps no copy.
        Restart();
        EXPECT_EQ(sw.get(s.Sound()), 1) << sw.name << ": not saved by its own setter";

        sw.set(s.Sound(), 0);
        Io().SaveAll();
        Restart();
        EXPECT_EQ(sw.get(s.Sound()), 0) << sw.name;
        // The fallback of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(Io().GetInt(sw.key, -1), 0) << sw.name;
    }
}

struct MissingCase {
    const char* name;
    std::vector<Asset> assets;
    bool wireBundles;
};

TEST_F(ZANSoundManagerTest, MissingOrBrokenClipsAreSilent) {
    // Both lists keep the right names, so the lookup by name has something to find. The first then
    // fails on the asset's kind, the second on its empty contents.
    std::vector<Asset> wrongKind;
    std::vector<Asset> empty;
    for (const auto& a : AllClips()) {
        wrongKind.push_back({a.name, engine::AssetKind::Binary});
        empty.push_back({a.name, engine::AssetKind::Sound, {}});
    }
    const MissingCase cases[] = {
        {"no bundles wired", AllClips(), false},
        {"no bundle loaded", {}, true},
        {"names held by other kinds", wrongKind, true},
        {"clips that do not decode", empty, true},
    };
    for (const auto& c : cases) {
        SetUp();
        SoundScene s(*store_, c.assets, c.wireBundles);
        ASSERT_TRUE(s.h.Load(kMenu)) << c.name;
        for (int index = 0; index < static_cast<int>(SoundClips::kEffectCount); ++index) {
            s.Sound()._PlayEffect(index);
        }
        // Asks for music outright and then allows two frames for a late start, so neither route
        // may set the playing flag.
        s.Sound()._PlayBackGroundMusic();
        s.h.Advance(2);
        EXPECT_TRUE(s.Audio().effects.empty()) << c.name;
        EXPECT_FALSE(s.Audio().musicPlaying) << c.name;
        EXPECT_EQ(s.Sound()._GetBackGroundStatus(), 1) << c.name << ": the switch is still kept";
    }
}

TEST_F(ZANSoundManagerTest, MusicStartsOnceItsBundleArrives) {
    SoundScene s(*store_, {});
    ASSERT_TRUE(s.h.Load(kMenu));
    EXPECT_FALSE(s.Audio().musicPlaying);

    s.registry.Add(MakeBundle(AllClips()));
    // One frame is enough and no call to the manager is made: it has to notice the new bundle by
    // itself.
    s.h.Advance();
    EXPECT_TRUE(s.Audio().musicPlaying);
    s.Sound()._PlayEffect(SoundClips::kDeal);
    EXPECT_EQ(s.Audio().effects.size(), 1u);
}

TEST_F(ZANSoundManagerTest, UnwiredItPlaysFromTheRunningRuntimesBundles) {
    SoundScene s(*store_, AllClips(), false);
    // Declared after s, so it is gone before the registry it refers to.
    NUX::CORE::Installed<engine::BundleRegistry> runtimeBundles(s.registry);
    ASSERT_TRUE(s.h.Load(kMenu));
    EXPECT_TRUE(s.Audio().musicPlaying);
    s.Sound()._PlayEffect(SoundClips::kClick);
    EXPECT_EQ(s.Audio().effects.size(), 1u);
}

TEST_F(ZANSoundManagerTest, SurvivesSceneLoadsAndDuplicatesLeave) {
    SoundScene s(*store_, AllClips());
    ASSERT_TRUE(s.h.Load(kMenu));
    ZANSoundManager* first = &s.Sound();
    const engine::ClipId music = s.Audio().music;
    s.Sound()._PlayEffect(SoundClips::kClick);

    // Covers a scene not seen before as well as returns to earlier ones. Each load builds another
    // SoundManager object, so a count of 1 means the newcomer has already left when Load returns.
    for (const char* scene : {kTable, kMenu, kTable}) {
        ASSERT_TRUE(s.h.Load(scene)) << scene;
        EXPECT_EQ(ZANSoundManager::instance.get(), first) << scene;
        EXPECT_EQ(s.h.app().FindAll("SoundManager").size(), 1u) << scene;
        EXPECT_TRUE(s.Audio().musicPlaying) << scene;
        EXPECT_EQ(s.Audio().music, music) << "the loop carries on through " << scene;
    }
    s.Sound()._PlayEffect(SoundClips::kClick);
    ASSERT_EQ(s.Audio().effects.size(), 2u);
    EXPECT_EQ(s.Audio().effects[0], s.Audio().effects[1]) << "cached clip id";
}

TEST_F(ZANSoundManagerTest, EffectVolumeIsClampedAndNotStored) {
    SoundScene s(*store_, AllClips());
    ASSERT_TRUE(s.h.Load(kMenu));
    // Values outside 0 to 1 go to the nearer end: 7 becomes 1 and -1 becomes 0. NaN compares false
    // with everything, so a clamp made of plain comparisons could let it through; here it has to
    // come out as 0.
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {0.0f, 0.0f},  {1.0f, 1.0f},
                                             {7.0f, 1.0f},   {-1.0f, 0.0f}, {std::nanf(""), 0.0f}};
    for (const auto& [given, applied] : cases) {
        s.Sound()._SetVolumeEffect(given);
        EXPECT_EQ(s.Audio().effectVolume, applied) << given;
    }
    EXPECT_EQ(s.Audio().musicVolume, 1.0f) << "music volume untouched";
}

}  // namespace
}  // namespace NUX::TARVIO
