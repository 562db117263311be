#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Event.h"
#include "core/web/PromoteDictionary.h"
#include "engine/media/DrawList.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace NUX::TARVIO {

// The cross-promotion panel: a button that shows the maker's other apps one
// after another, 4.8 seconds each, from the web client's promotion list, and
// opens the shown app's store page when pressed. The button shows only while
// the machine has a network and an entry has been shown; with an empty list
// the panel stays hidden. Put the panel on an object of its own with the
// button below it (AddShowGameOther does both); it must not sit on the button,
// which it switches on and off.
class ZANShowGameOther : public engine::Component {
  public:
    // A downloaded picture made into the button's sprite: the whole picture,
    // pivot at its lower-left corner, 0.01 pixels per unit. The button's
    // Image draws it over its own rectangle, so neither moves it on screen.
    struct Sprite {
        engine::TextureId texture = 0;
        engine::Vec2 pixels;
        engine::Vec2 pivot{0, 0};
        float pixelsPerUnit = 0.01f;
    };

    static constexpr double kShowSeconds = 4.8;
    // How long a reachability answer is used: asking the system costs about
    // 0.1 ms, too much for every frame.
    static constexpr double kReachabilitySeconds = 1;

    // The button (with an Image, a Button and an Animator), set by the builder.
    engine::Handle<engine::GameObject> btnShowGameOther;
    // Keys of the promotion list in its order, and the key shown now.
    std::vector<std::string> tags;
    std::optional<std::string> tagGame;

    // How the panel reaches the machine; the engine's by default (tests fake them).
    std::function<bool()> isReachable;
    std::function<bool(std::string_view)> openLink;

    ZANShowGameOther();

    // The cycling routine, started with the panel.
    engine::Routine ShowGameOther();
    // The picture of `tag` is ready: show it again on the button.
    void OnCallBack(const std::string& tag);
    // The button's click.
    void PressButtonClick();
    // The keys of a promotion list, in its order.
    static std::vector<std::string> AddElementIntoList(const NUX::CORE::PromoteDictionary& items);
    // Fetches the picture at url and puts it on the button.
    engine::Routine DownLoadTexture2D(std::string url);

    // The sprite on the button now (texture 0 before any picture arrived).
    const Sprite& sprite() const { return sprite_; }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Subscribe();
    void ShowSprite(Sprite sprite);

    bool started_ = false;
    bool reachable_ = false;
    double reachableAsked_ = -1;  // real time of the last ask, -1 never
    NUX::CORE::Event<const std::string&>::Subscription subscription_;
    engine::Renderer* renderer_ = nullptr;
    Sprite sprite_;
};

// Builds the panel under `parent`: the panel object "ShowGameOther" and its
// button "btnShowGameOther" (size in world units, hidden until an entry shows).
ZANShowGameOther& AddShowGameOther(engine::GameObject& parent, engine::Vec2 size = {1.6f, 1.6f});

}  // namespace NUX::TARVIO
