#pragma once

namespace NUX::TARVIO {

// The one place that brings hand evaluation up: card values, run table, and
// the type order. It must have run before any row is classified, scored or
// compared; the game runs it from the web-service object's initialisation.
class ZANController {
  public:
    static ZANController& Instance();

    // ZANLogic first (card values), then ZANRules (type relation). Only the
    // first call of the process does it; later ones change nothing.
    void Initialize();
    // Hand evaluation is up.
    bool IsInitialized() const { return initialized_; }

  private:
    ZANController() = default;
    bool initialized_ = false;
};

}  // namespace NUX::TARVIO
