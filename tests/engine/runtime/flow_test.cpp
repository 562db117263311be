// A small table-like scene run end to end: a dealing routine flies cards with
// tweens, a controller waits for its flag, a settings button pauses the game
// through the time scale. Checks that the timed pieces meet on exact frames.
#include <gtest/gtest.h>

#include "engine/runtime/Button.h"
#include "engine/runtime/Harness.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Text.h"

using engine::App;
using engine::GameObject;
using engine::Handle;
using engine::Harness;
using engine::Routine;

namespace {

class Dealer : public engine::Component {
  public:
    static constexpr float kFlight = 0.9f;
    std::vector<GameObject*> cards;  // 13 per seat, seat-major
    std::vector<GameObject*> seats;
    bool done = false;
    long long doneFrame = 0;

  protected:
    void Start() override { StartRoutine(Move()); }

    Routine Move() {
        co_await engine::WaitSeconds{0.1};
        co_await engine::WaitSeconds{0.06};
        for (int pass = 0; pass < 13; ++pass) {
            for (int seat = 0; seat < 4; ++seat) {
                GameObject& card = *cards[seat * 13 + pass];
                app().tweens().MoveTo(card, seats[seat]->WorldPosition(), kFlight);
                app().tweens().RotateTo(card, 360, kFlight);
            }
            if (pass < 12)
                co_await engine::WaitSeconds{0.06};
        }
        co_await engine::WaitSeconds{kFlight};
        StopAllRoutines();
        for (GameObject* c : cards)
            c->SetActive(false);
        done = true;
        doneFrame = app().frameCount();
    }
};

class Table : public engine::Component {
  public:
    Dealer* dealer = nullptr;
    engine::Text* status = nullptr;

  protected:
    void Start() override { StartRoutine(Play()); }
    Routine Play() {
        status->text = "Dealing";
        co_await engine::WaitUntil{[this] { return dealer->done; }};
        status->text = "Arrange";
    }
};

void BuildTable(App& app) {
    GameObject& root = app.CreateObject("Table");
    auto& dealer = root.AddComponent<Dealer>();
    auto& table = root.AddComponent<Table>();
    table.dealer = &dealer;
    table.status = &app.CreateObject("Status", &root).AddComponent<engine::Text>();
    for (int seat = 0; seat < 4; ++seat) {
        GameObject& marker = app.CreateObject("Seat" + std::to_string(seat), &root);
        marker.localPosition = {seat % 2 ? 6.0f : -6.0f, seat < 2 ? 3.0f : -3.0f, 0};
        dealer.seats.push_back(&marker);
        for (int i = 0; i < 13; ++i) {
            GameObject& card = app.CreateObject("Pile" + std::to_string(seat * 13 + i), &root);
            card.AddComponent<engine::Image>().order = seat * 13 + i;
            dealer.cards.push_back(&card);
        }
    }
    GameObject& settings = app.CreateObject("SettingButton");
    settings.localPosition = {7.5f, 4.3f, 0};
    settings.AddComponent<engine::Image>().order = 100;
    settings.AddComponent<engine::Button>().AddListener([&app] { app.SetTimeScale(0); });
    GameObject& close = app.CreateObject("CloseSettings");
    close.localPosition = {-7.5f, 4.3f, 0};
    close.AddComponent<engine::Image>().order = 100;
    close.AddComponent<engine::Button>().AddListener([&app] { app.SetTimeScale(1); });
}

TEST(Flow, DealingTakesItsGameTimeAndPausesWithTheSettings) {
    struct Case {
        const char* what;
        int pauseAfter;   // frames into the deal the settings open; -1 = never
        int pauseFrames;  // frames it stays open
    };
    const Case cases[] = {{"straight through", -1, 0}, {"paused mid-deal", 40, 90}};
    for (const Case& c : cases) {
        Harness h;
        ASSERT_TRUE(h.Load("Assets/Scenes/GamePlay.scene", BuildTable));
        const long long begun = h.app().frameCount();  // Start ran on this frame
        auto* dealer = h.Get<Dealer>("Table");
        EXPECT_EQ(h.TextOf("Status"), "Dealing");
        int paused = 0;
        if (c.pauseAfter >= 0) {
            h.Advance(c.pauseAfter - 1);
            ASSERT_TRUE(h.Click("SettingButton"));  // two frames: click lands on the second
            const engine::Vec3 held = h.Find("Pile0")->localPosition;
            h.Advance(c.pauseFrames);
            EXPECT_EQ(h.Find("Pile0")->localPosition, held) << c.what;
            ASSERT_TRUE(h.Click("CloseSettings"));
            // Paused frames: from the frame after the settings click to the close click's frame.
            paused = c.pauseFrames + 2;
        }
        ASSERT_TRUE(h.AdvanceUntil([&] { return dealer->done; }, 1000)) << c.what;
        // 0.1 + 0.06 + 12 x 0.06 + 0.9 = 1.78 s = 107 frames at 60 fps, one at a
        // time per wait: 6 + 4 + 12 x 4 + 54 = 112 frames.
        EXPECT_EQ(dealer->doneFrame - begun - paused, 112) << c.what;
        EXPECT_FALSE(h.IsVisible("Pile0"));
        h.Advance(1);
        EXPECT_EQ(h.TextOf("Status"), "Arrange") << c.what;
        GameObject* last = h.Find("Pile51");
        EXPECT_EQ(last->WorldPosition(), h.Find("Seat3")->WorldPosition()) << c.what;
        EXPECT_EQ(last->localRotation, 360) << c.what;
        EXPECT_EQ(h.app().scheduler().Count(), 0u) << c.what;
    }
}

}  // namespace
