#pragma once

#include "engine/base/DrawList.h"
#include "engine/runtime/Component.h"

namespace NUX::TARVIO {

// Stretches its object's picture over the whole view when its scene starts.
// The screen the game draws on is the letterboxed 16:9 view of the window,
// so the picture covers it whatever shape the window has.
class ZANScaler : public engine::Component {
  public:
    // The local scale that makes a picture of world size (w, h), at scale 1,
    // fill a camera of orthographic size s on a screen of W x H pixels.
    static engine::Vec2 CoverScale(float w, float h, float s, engine::Vec2 screenPixels);

  protected:
    void Start() override;
};

}  // namespace NUX::TARVIO
