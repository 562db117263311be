#include "game/startup/StartupFailureScreen.h"

#include "engine/runtime/App.h"
#include "engine/runtime/Button.h"
#include "engine/runtime/Image.h"
#include "engine/runtime/Text.h"
#include "game/ui/Palette.h"

namespace NUX::TARVIO {
namespace {

// Above the start-up picture and anything a half-loaded scene shows.
constexpr int kOrder = 1000;
constexpr float kViewWidth = 10.0f * 16.0f / 9.0f;
constexpr float kViewHeight = 10;
// In world units: the texts wrap inside the view less a margin.
constexpr float kTextMargin = 2.5f;  // both sides together

// A line of text: its height in the view and its letter height.
struct TextLine {
    const char* name;
    float y;
    float lineHeight;
    engine::Color color;
};

// Top to bottom: what failed, why, the file, what to do; then the quit button.
constexpr TextLine kTitle{"Title", 2.9f, 0.62f, ui::kStartupGold};
constexpr TextLine kProblem{"Problem", 1.5f, 0.36f, ui::kStartupText};
constexpr TextLine kPath{"Path", 0.3f, 0.26f, ui::kStartupGrey};
constexpr TextLine kAdvice{"Advice", -0.9f, 0.36f, ui::kStartupText};
constexpr float kQuitY = -2.7f;
constexpr engine::Vec2 kQuitSize{2.6f, 0.9f};
constexpr TextLine kQuitCaption{"Label", 0, 0.4f, ui::kStartupText};

engine::Text& AddText(engine::GameObject& parent, std::string text, const TextLine& line) {
    engine::GameObject& object = parent.app().CreateObject(line.name, &parent);
    object.localPosition = {0, line.y, 0};
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.lineHeight = line.lineHeight;
    label.color = line.color;
    label.maxWidth = kViewWidth - kTextMargin;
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
    backdrop.size = {kViewWidth, kViewHeight};
    backdrop.color = ui::kStartupBackdrop;
    backdrop.order = kOrder;

    AddText(screen, "Tarvio cannot start", kTitle);
    AddText(screen, Sentence(failure.Problem()), kProblem);
    AddText(screen, failure.path.string(), kPath);
    AddText(screen, StartupFailure::Advice(), kAdvice);

    engine::GameObject& quit = app.CreateObject("QuitButton", &screen);
    quit.localPosition = {0, kQuitY, 0};
    auto& face = quit.AddComponent<engine::Image>();
    face.size = kQuitSize;
    face.color = ui::kStartupButton;
    face.order = kOrder + 1;
    quit.AddComponent<engine::Button>().AddListener([&app] { app.Quit(); });
    AddText(quit, "Quit", kQuitCaption).order = kOrder + 2;
}

}  // namespace NUX::TARVIO
