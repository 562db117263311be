#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/services/AssetBundle.h"
#include "game/startup/StartupServices.h"

namespace NUX::TARVIO {

// The start-up scene's controller, the first thing the game runs. When it is
// made it installs the bundle key (the runtime has already installed the
// preferences store that IOManager works on); when its scene starts it brings
// the web-service object
// up (whose finished initialisation brings hand evaluation up), prepares,
// unscrambles and loads the five bundles, learns the menu's and the table's
// scene names from them, and after three seconds of the start-up picture
// loads the menu. A bundle that cannot be used stops it there with a message
// on screen and to the program (services.onFailure); the menu is never
// loaded then.
class ZANPageLoad : public engine::Component {
  public:
    // The first start-up controller made (dead once it is destroyed).
    static inline engine::Handle<ZANPageLoad> instance;
    // Scene names read from the bundles: the menu and the table.
    static inline std::string SceneMenu;
    static inline std::string ScenePlay;
    // The two card-picture bundles of the current launch: the app's bundles
    // own them, and every launch sets them afresh.
    static inline const engine::AssetBundle* bundleCardPack01 = nullptr;
    static inline const engine::AssetBundle* bundleCardPack02 = nullptr;

    // Seconds the start-up picture shows before the menu loads.
    static constexpr double kFlashSeconds = 3;

    // Wired by the scene builder before the scene wakes.
    StartupServices services;

    // The failure that stopped start-up, if any (empty bundle name otherwise).
    const StartupFailure& failure() const { return failure_; }
    bool failed() const { return !failure_.bundle.empty(); }

  protected:
    void Awake() override;
    void Start() override;

  private:
    // Prepares, unscrambles and loads every bundle and reads the scene names;
    // false (with failure_ set) at the first bundle that cannot be used.
    bool LoadBundles();
    void Fail(StartupFailure failure);
    // The flash page: the start-up picture for three seconds, then the menu.
    engine::Routine FlashPage();

    StartupFailure failure_;
};

}  // namespace NUX::TARVIO
