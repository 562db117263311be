#pragma once

#include "engine/runtime/Component.h"

namespace NUX::TARVIO {

// Scene glue: when its scene starts, the arrival of the app information is
// handled by the game manager's DoWhenWSDone alone.
class ZANWebservices : public engine::Component {
  protected:
    void Start() override;
};

}  // namespace NUX::TARVIO
