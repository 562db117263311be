/*
 * Runs an AssetLibrary over a small bundle built in memory, with a renderer and an audio backend
 * that only count what reaches them. The counts show what the returned ids cannot: whether a
 * repeated lookup was answered from the library's own store or decoded again. The fixture's
 * registry, renderer and audio are handed to a library made inside the test body, so they outlive
 * it and can still be inspected after it is gone. Misses are covered by a table, and the last test
 * reaches the library through an App.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/desktop/AssetLibrary.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/App.h"
#include "engine/services/BundleWriter.h"

namespace engine {
namespace {

// A renderer that only counts: which bytes it was asked to decode, which
// textures it freed. Bytes starting with "PNG" decode; anything else fails.
class CountingRenderer : public Renderer {
  public:
    // Counts the call before looking at the bytes, so a failed decode shows up in textureCalls
    // too. Ids start at 1 because 0 is the answer for failure.
    TextureId CreateTexture(std::span<const std::uint8_t> png) override {
        ++textureCalls;
        if (png.size() < 3 || png[0] != 'P' || png[1] != 'N' || png[2] != 'G')
            return 0;
        return nextId++;
    }
    Vec2 TextureSize(TextureId) const override { return {}; }
    void DestroyTexture(TextureId id) override { destroyed.push_back(id); }
    // Takes any bytes. The first font gets 41, well away from the small texture and clip ids, so
    // an id of the wrong kind would stand out.
    FontId CreateFont(std::span<const std::uint8_t>) override {
        ++fontCalls;
        return 40 + fontCalls;
    }
    float MeasureText(FontId, const std::string&, float) override { return 0; }
    void Render(const DrawList&) override {}
    bool SaveFramePng(const std::string&) override { return false; }

    int textureCalls = 0;
    int fontCalls = 0;
    TextureId nextId = 1;
    // Kept in the order of the calls, which two tests compare exactly.
    std::vector<TextureId> destroyed;
};

class CountingAudio : public Audio {
  public:
    ClipId CreateClip(std::span<const std::uint8_t>) override { return ++clipCalls; }
    void PlayEffect(ClipId) override {}
    void PlayMusic(ClipId) override {}
    void StopMusic() override {}
    bool IsMusicPlaying() const override { return false; }
    void SetMusicVolume(float) override {}
    int clipCalls = 0;
};

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

class AssetLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BundleWriter w;
        w.Add("card", AssetKind::Sprite, Bytes("PNG card"));
        w.Add("back", AssetKind::Sprite, Bytes("PNG back"));
        // A sprite by kind whose bytes lack the PNG start: it is found in the bundle, and then
        // CreateTexture answers 0.
        w.Add("broken", AssetKind::Sprite, Bytes("not a picture"));
        w.Add("click", AssetKind::Sound, Bytes("RIFF click"));
        w.Add("sans", AssetKind::Font, Bytes("ttf"));
        auto bundle = AssetBundle::LoadFromMemory(w.ToBytes());
        ASSERT_TRUE(bundle.ok()) << bundle.error();
        bundles.Add(std::move(bundle.value()));
    }

    BundleRegistry bundles;
    CountingRenderer renderer;
    CountingAudio audio;
};

TEST_F(AssetLibraryTest, EachNameIsDecodedOnce) {
    AssetLibrary lib(bundles, &renderer, &audio);
    const TextureId card = lib.Sprite("card");
    EXPECT_NE(card, 0u);
    EXPECT_EQ(lib.Sprite("card"), card);
    EXPECT_NE(lib.Sprite("back"), card);
    EXPECT_EQ(lib.Sprite("back"), lib.Sprite("back"));
    // Five sprite lookups so far, over two names: two decodes.
    EXPECT_EQ(renderer.textureCalls, 2);

    const FontId font = lib.Font("sans");
    EXPECT_EQ(lib.Font("sans"), font);
    EXPECT_EQ(renderer.fontCalls, 1);
    const ClipId clip = lib.Sound("click");
    EXPECT_EQ(lib.Sound("click"), clip);
    EXPECT_EQ(audio.clipCalls, 1);
}

// Lookups that must answer 0, and how often each may reach the backend.
struct MissCase {
    const char* name;
    const char* asset;
    int kind;  // 0 sprite, 1 font, 2 sound
    // Summed over textures, fonts and clips, and also the number of warnings expected: a name that
    // is unknown or of another kind reaches no backend and logs none.
    int decodeCalls;
};

class AssetLibraryMissTest : public AssetLibraryTest,
                             public ::testing::WithParamInterface<MissCase> {};

TEST_P(AssetLibraryMissTest, AnswersZero) {
    const MissCase& c = GetParam();
    AssetLibrary lib(bundles, &renderer, &audio);
    LogCapture log;
    // Three rounds tell a remembered failure from a repeated one: "broken" must end with one
    // decode, not three.
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t id = c.kind == 0   ? lib.Sprite(c.asset)
                                 : c.kind == 1 ? lib.Font(c.asset)
                                               : lib.Sound(c.asset);
        EXPECT_EQ(id, 0u);
    }
    EXPECT_EQ(renderer.textureCalls + renderer.fontCalls + audio.clipCalls, c.decodeCalls);
    EXPECT_EQ(lib.TextureCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), static_cast<std::size_t>(c.decodeCalls))
        << "an asset that does not decode is reported once";
}

INSTANTIATE_TEST_SUITE_P(Misses, AssetLibraryMissTest,
                         ::testing::Values(MissCase{"UnknownSprite", "nothing", 0, 0},
                                           MissCase{"EmptyName", "", 0, 0},
                                           // Tried once, not on every frame an Image asks again.
                                           MissCase{"UndecodableSprite", "broken", 0, 1},
                                           MissCase{"SoundAskedAsSprite", "click", 0, 0},
                                           MissCase{"SpriteAskedAsFont", "card", 1, 0},
                                           MissCase{"UnknownSound", "nothing", 2, 0},
                                           MissCase{"FontAskedAsSound", "sans", 2, 0}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// An unknown name must not be remembered as a miss. The first lookup answers 0, and the same
// library has to find the name once a second bundle joins the registry.
TEST_F(AssetLibraryTest, NameLoadedLaterResolves) {
    AssetLibrary lib(bundles, &renderer, &audio);
    EXPECT_EQ(lib.Sprite("late"), 0u);
    BundleWriter w;
    w.Add("late", AssetKind::Sprite, Bytes("PNG late"));
    bundles.Add(AssetBundle::LoadFromMemory(w.ToBytes()).value());
    EXPECT_NE(lib.Sprite("late"), 0u);
}

TEST_F(AssetLibraryTest, ClearDestroysTexturesAndDecodesAgain) {
    AssetLibrary lib(bundles, &renderer, &audio);
    const TextureId card = lib.Sprite("card");
    const TextureId back = lib.Sprite("back");
    LogCapture log;
    lib.Sprite("broken");
    EXPECT_EQ(lib.TextureCount(), 2u);
    lib.Clear();
    // The card was made first, yet back is expected first. DestructionDestroysTextures makes them
    // the other way round and expects back first again, so in both tests the order follows the
    // names and not the creation.
    EXPECT_EQ(renderer.destroyed, (std::vector<TextureId>{back, card}));
    EXPECT_EQ(lib.TextureCount(), 0u);
    EXPECT_NE(lib.Sprite("card"), 0u);
    // card, back and broken make three calls; card after Clear is the fourth, since its old
    // texture is gone.
    EXPECT_EQ(renderer.textureCalls, 4);
}

TEST_F(AssetLibraryTest, DestructionDestroysTextures) {
    std::vector<TextureId> made;
    {
        AssetLibrary lib(bundles, &renderer, &audio);
        made = {lib.Sprite("back"), lib.Sprite("card")};
    }
    // The library went at the end of the inner block, while the renderer it calls is a fixture
    // member and still there.
    EXPECT_EQ(renderer.destroyed, made);
}

// With null backends the names exist in the bundle, yet each kind of lookup answers 0 instead of
// calling through the null pointer.
TEST_F(AssetLibraryTest, NoRendererOrAudioResolvesNothing) {
    AssetLibrary lib(bundles, nullptr, nullptr);
    EXPECT_EQ(lib.Sprite("card"), 0u);
    EXPECT_EQ(lib.Font("sans"), 0u);
    EXPECT_EQ(lib.Sound("click"), 0u);
}

TEST_F(AssetLibraryTest, AppResolvesSpritesAndFontsThroughIt) {
    App app;
    {
        AssetLibrary lib(bundles, &renderer, &audio);
        lib.InstallResolvers(app);
        const TextureId card = app.ResolveSprite("card");
        EXPECT_NE(card, 0u);
        EXPECT_EQ(lib.Sprite("card"), card);
        EXPECT_EQ(app.ResolveSprite("nothing"), 0u);
        // The card was decoded for the app and then shared with the direct lookup; "nothing" never
        // reached the renderer.
        EXPECT_EQ(renderer.textureCalls, 1);
        const FontId font = app.ResolveFont("sans");
        EXPECT_NE(font, 0u);
        EXPECT_EQ(lib.Font("sans"), font);
        // The card exists, but as a sprite, so asking for it as a font is a miss.
        EXPECT_EQ(app.ResolveFont("card"), 0u);
    }
    // The app outlives the library: its lookups answer 0 instead of dangling.
    EXPECT_EQ(app.ResolveSprite("card"), 0u);
    EXPECT_EQ(app.ResolveFont("sans"), 0u);
}

}  // namespace
}  // namespace engine
