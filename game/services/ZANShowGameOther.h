#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "core/web/PromoteDictionary.h"
#include "engine/base/DrawList.h"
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
// the machine has a network and the shown entry's own picture is on it (never
// a blank square, never another entry's picture beside this one's link); with
// an empty list the panel stays hidden. Each entry's picture is fetched once
// and kept while the panel lives. Put the panel on an object of its own with the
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
    // The picture of `tag` is ready: when tag is the entry shown, put its
    // picture on the button (fetched unless already held).
    void OnCallBack(const std::string& tag);
    // The button's click.
    void PressButtonClick();
    // The keys of a promotion list, in its order.
    static std::vector<std::string> AddElementIntoList(const NUX::CORE::PromoteDictionary& items);
    // Fetches the picture of entry `tag` at url, keeps it, and puts it on the
    // button if that entry is still the one shown. A failed fetch keeps nothing.
    engine::Routine DownLoadTexture2D(std::string tag, std::string url);

    // The sprite on the button now (texture 0 before any picture arrived).
    const Sprite& sprite() const { return sprite_; }
    // The entry whose picture is on the button, if any.
    const std::optional<std::string>& spriteTag() const { return spriteTag_; }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // A fetched picture, and the address it came from.
    struct Held {
        std::string url;
        Sprite sprite;
    };

    void Subscribe();
    // Shows the button exactly when there is a network and the shown entry's picture is on it.
    void ShowButton();
    void ShowSprite(const std::optional<std::string>& tag, Sprite sprite);

    bool started_ = false;
    bool reachable_ = false;
    double reachableAsked_ = -1;  // real time of the last ask, -1 never
    NUX::CORE::Event<const std::string&>::Subscription subscription_;
    engine::Renderer* renderer_ = nullptr;
    Sprite sprite_;
    std::optional<std::string> spriteTag_;
    std::map<std::string, Held> held_;  // by entry
    std::set<std::string> fetching_;    // entries whose picture is on its way
};

// Builds the panel under `parent`: the panel object "ShowGameOther" and its
// button "btnShowGameOther" (size in world units, hidden until an entry shows).
ZANShowGameOther& AddShowGameOther(engine::GameObject& parent, engine::Vec2 size = {1.6f, 1.6f});

}  // namespace NUX::TARVIO
