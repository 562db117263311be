#pragma once

namespace NUX::TARVIO {

// The one place that brings hand evaluation up: card values, run table, and
// the type order. Run once per process before any row is classified, scored
// or compared.
class ZANController {
  public:
    static ZANController& Instance();

    // ZANLogic first (card values), then ZANRules (type relation).
    void Initialize();

  private:
    ZANController() = default;
};

}  // namespace NUX::TARVIO
