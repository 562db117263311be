#include "game/startup/StartupFailureScreen.h"

#include "engine/runtime/App.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Text.h"

namespace NUX::TARVIO {
namespace {

// Above the start-up picture and anything a half-loaded scene shows.
constexpr int kOrder = 1000;
constexpr float kViewWidth = 10.0f * 16.0f / 9.0f;

engine::Text& AddText(engine::GameObject& parent, const char* name, std::string text, float y,
                      float lineHeight, engine::Color color) {
    engine::GameObject& object = parent.app().CreateObject(name, &parent);
    object.localPosition = {0, y, 0};
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.lineHeight = lineHeight;
    label.color = color;
    label.maxWidth = kViewWidth - 2.5f;
    label.order = kOrder + 1;
    return label;
}

std::string Sentence(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text + ".";
}

}  // namespace

void StartupFailureScreen::Update() {
    if (app().backPressed()) {
        app().Quit();
    }
}

void ShowStartupFailure(engine::GameObject& parent, const StartupFailure& failure) {
    engine::App& app = parent.app();
    engine::GameObject& screen = app.CreateObject("StartupFailure", &parent);
    screen.AddComponent<StartupFailureScreen>();

    auto& backdrop = app.CreateObject("Backdrop", &screen).AddComponent<engine::Image>();
    backdrop.size = {kViewWidth, 10};
    backdrop.color = {0.04f, 0.09f, 0.06f, 0.92f};
    backdrop.order = kOrder;

    const engine::Color gold{0.96f, 0.78f, 0.33f, 1};
    const engine::Color white{0.95f, 0.95f, 0.92f, 1};
    const engine::Color grey{0.70f, 0.74f, 0.72f, 1};
    AddText(screen, "Title", "Tarvio cannot start", 2.9f, 0.62f, gold);
    AddText(screen, "Problem", Sentence(failure.Problem()), 1.5f, 0.36f, white);
    AddText(screen, "Path", failure.path.string(), 0.3f, 0.26f, grey);
    AddText(screen, "Advice", StartupFailure::Advice(), -0.9f, 0.36f, white);

    engine::GameObject& quit = app.CreateObject("QuitButton", &screen);
    quit.localPosition = {0, -2.7f, 0};
    auto& face = quit.AddComponent<engine::Image>();
    face.size = {2.6f, 0.9f};
    face.color = {0.20f, 0.55f, 0.30f, 1};
    face.order = kOrder + 1;
    quit.AddComponent<engine::Button>().AddListener([&app] { app.Quit(); });
    AddText(quit, "Label", "Quit", 0, 0.4f, white).order = kOrder + 2;
}

}  // namespace NUX::TARVIO
