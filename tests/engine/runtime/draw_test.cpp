/*
 * Checks what a frame hands to the renderer and what the test harness reads back from an app. The
 * draw tests build a few objects, advance a frame and compare the resulting list, either through
 * the recording renderer's copies or through the app's own drawList(). The harness tests cover
 * text and visibility lookups by object name, the log of played sounds, and how seconds turn into
 * frames. Changes made to objects show up in the list only after the next Advance, so each check
 * follows one.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Button.h"
#include "engine/runtime/Harness.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Text.h"

using engine::DrawItem;
using engine::GameObject;
using engine::Harness;
using engine::Image;
using engine::Text;

namespace {

// Keeps a copy of every list it is asked to draw.
class RecordingRenderer : public engine::Renderer {
  public:
    // Ids start at 1, so no created texture shares 0, the value the resolvers below return for an
    // unknown name.
    engine::TextureId CreateTexture(std::span<const std::uint8_t>) override { return ++next; }
    engine::Vec2 TextureSize(engine::TextureId) const override { return {}; }
    engine::FontId CreateFont(std::span<const std::uint8_t>) override { return 0; }
    // Width is counted in bytes, half the height for each: "1,000" at height 2 measures 5. A
    // character that takes several bytes in UTF-8 counts several times.
    float MeasureText(engine::FontId, const std::string& s, float h) override {
        return static_cast<float>(s.size()) * h * 0.5f;
    }
    void Render(const engine::DrawList& list) override { frames.push_back(list); }
    // The path is noted even when the call fails; success needs at least one frame rendered before
    // it.
    bool SaveFramePng(const std::string& path) override {
        saved.push_back(path);
        return !frames.empty();
    }
    std::vector<std::string> saved;

    std::vector<engine::DrawList> frames;
    engine::TextureId next = 0;
};

// The card's parent sits at x 1 with scale 2, so its local x of 0.5 lands at 1 + 2 x 0.5 = 2 and
// its 1 x 1.4 size becomes 2 x 2.8. Four graphics exist but three are drawn, as the hidden one is
// inactive. The label comes first with order -1, ahead of the two images at 5.
TEST(DrawList, ActiveGraphicsSortedByOrderInWorldUnits) {
    RecordingRenderer renderer;
    Harness::Options options;
    options.renderer = &renderer;
    Harness h(options);
    auto& app = h.app();
    app.SetSpriteResolver([](const std::string& name) { return name == "card_back" ? 9u : 0u; });

    GameObject& table = app.CreateObject("Table");
    table.localPosition = {1, 0, 0};
    table.localScale = {2, 2, 1};
    GameObject& card = app.CreateObject("Card", &table);
    card.localPosition = {0.5f, 0, 0};
    auto& image = card.AddComponent<Image>();
    image.SetSprite("card_back");
    image.size = {1, 1.4f};
    image.order = 5;
    image.color = {1, 1, 1, 0.5f};
    GameObject& label = app.CreateObject("Label");
    auto& text = label.AddComponent<Text>();
    text.text = "Tổng ♠";
    text.order = -1;
    GameObject& hidden = app.CreateObject("Hidden", &table);
    hidden.AddComponent<Image>();
    hidden.SetActive(false);
    GameObject& under = app.CreateObject("Under");
    under.AddComponent<Image>().order = 5;  // same order as the card, made later: drawn after

    h.Advance(1);
    ASSERT_EQ(renderer.frames.size(), 1u);
    const auto& items = renderer.frames[0].items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, DrawItem::Kind::Text);
    EXPECT_EQ(items[0].text.utf8, "Tổng ♠");
    EXPECT_EQ(items[1].sprite.texture, 9u);
    EXPECT_FLOAT_EQ(items[1].sprite.center.x, 2);
    EXPECT_FLOAT_EQ(items[1].sprite.size.x, 2);
    EXPECT_FLOAT_EQ(items[1].sprite.size.y, 2.8f);
    EXPECT_FLOAT_EQ(items[1].sprite.tint.a, 0.5f);
    // An image with no sprite still gets its item, with texture 0.
    EXPECT_EQ(items[2].sprite.texture, 0u);
    EXPECT_EQ(renderer.frames[0].camera.size, 5.0f);
    EXPECT_TRUE(h.SaveFramePng("/tmp/frame.png"));
    EXPECT_EQ(renderer.saved, (std::vector<std::string>{"/tmp/frame.png"}));
    EXPECT_FALSE(Harness().SaveFramePng("/tmp/none.png"));  // no renderer, nothing written
}

// An unresolved name does not drop the image: it is drawn with texture 0 until a resolver knows
// the name. SetSprite is called just once, so the name has to be kept and looked up again on a
// later frame.
TEST(DrawList, SpriteNamedBeforeItsBundleLoadedShowsOnceItResolves) {
    Harness h;
    GameObject& o = h.app().CreateObject("Avatar");
    auto& image = o.AddComponent<Image>();
    image.SetSprite("avatar_3");
    h.Advance(1);
    EXPECT_EQ(h.app().drawList().items.at(0).sprite.texture, 0u);
    h.app().SetSpriteResolver([](const std::string& name) { return name == "avatar_3" ? 4u : 0u; });
    h.Advance(1);
    EXPECT_EQ(h.app().drawList().items.at(0).sprite.texture, 4u);
    EXPECT_EQ(image.texture(), 4u);
}

// The grey look halves the colour, 0.8 to 0.4, and leaves alpha at 1. Enabling the button again
// must bring back the full 0.8, so the dimming may not eat into the image's own colour for good.
TEST(DrawList, NonInteractableButtonLooksGrey) {
    Harness h;
    GameObject& o = h.app().CreateObject("Done");
    o.AddComponent<Image>().color = {0.8f, 0.6f, 0.4f, 1};
    auto& button = o.AddComponent<engine::Button>();
    button.SetInteractable(false);
    h.Advance(1);
    const auto& tint = h.app().drawList().items.at(0).sprite.tint;
    EXPECT_FLOAT_EQ(tint.r, 0.4f);
    EXPECT_FLOAT_EQ(tint.a, 1);
    button.SetInteractable(true);
    h.Advance(1);
    EXPECT_FLOAT_EQ(h.app().drawList().items.at(0).sprite.tint.r, 0.8f);
}

TEST(Harness, ReadsTextsVisibilityAndAudio) {
    Harness h;
    h.Load("Assets/Scenes/Hud.scene", [](engine::App& app) {
        GameObject& balance = app.CreateObject("Balance");
        balance.AddComponent<Text>().text = "1,000";
        GameObject& tip = app.CreateObject("Tip");
        app.CreateObject("TipText", &tip).AddComponent<Text>().text = "Hello";
        tip.SetActive(false);
    });
    EXPECT_EQ(h.TextOf("Balance"), "1,000");
    // The text sits on the child, so the lookup goes down from the named object, and it reads
    // inactive objects too. An unknown name gives an empty string, not a failure.
    EXPECT_EQ(h.TextOf("Tip"), "Hello");
    EXPECT_EQ(h.TextOf("Nobody"), "");
    EXPECT_TRUE(h.IsVisible("Balance"));
    // TipText was never switched off itself; its inactive parent hides it.
    EXPECT_FALSE(h.IsVisible("TipText"));
    EXPECT_FALSE(h.IsVisible("Nobody"));

    const std::uint8_t bytes[] = {1, 2, 3};
    auto& audio = h.app().audio();
    const auto click = audio.CreateClip(bytes);
    // Empty data yields clip 0, which therefore cannot stand for a real clip.
    EXPECT_EQ(audio.CreateClip({}), 0u);
    audio.PlayEffect(click);
    audio.PlayEffect(click);
    audio.PlayMusic(click);
    // Effects are logged per play, repeats included, and the music started with the same clip is
    // not among them.
    EXPECT_EQ(h.audio().effects, (std::vector<engine::ClipId>{click, click}));
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.StopMusic();
    EXPECT_FALSE(h.audio().musicPlaying);
}

TEST(Harness, AdvanceSecondsRunsWholeFrames) {
    Harness h;
    // 1.78 s x 60 is 106.8 frames, which comes out as 107 whole ones.
    h.AdvanceSeconds(1.78);
    EXPECT_EQ(h.app().frameCount(), 107);
    EXPECT_TRUE(h.AdvanceUntil([&] { return h.app().frameCount() >= 200; }));
    // The second argument caps the frames run, so a condition that stays false ends in a false
    // result instead of an endless loop.
    EXPECT_FALSE(h.AdvanceUntil([] { return false; }, 10));
}

}  // namespace
