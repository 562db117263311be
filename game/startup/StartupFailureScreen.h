#pragma once

#include "engine/runtime/Component.h"
#include "game/startup/StartupFailure.h"

namespace engine {
class GameObject;
}

namespace NUX::TARVIO {

// The screen a player sees when the game cannot start: what is wrong, the
// file, what to do, and a Quit button (the back key quits too). It needs no
// bundle: the texts use the renderer's own font.
class StartupFailureScreen : public engine::Component {
  protected:
    void Update() override;
};

// Builds the failure screen over everything else, under `parent`.
void ShowStartupFailure(engine::GameObject& parent, const StartupFailure& failure);

}  // namespace NUX::TARVIO
