#pragma once

#include <cstdint>

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace NUX::TARVIO {

// Chip balances of the four seats (0 the player, 1 to 3 the robots), kept only
// in the store. Each scene that shows or changes balances holds one; it goes
// with its scene, and the next scene's one takes over.
class ZANChipManager : public engine::Component {
  public:
    // The live chip manager; dead (reads as none) once its scene is unloaded.
    static engine::Handle<ZANChipManager> instance;

    // Awake's work: becomes the instance unless a live one exists, then
    // grants the first chips on a fresh installation.
    void Register();

    // Seat's balance; damaged or missing text reads as 0.
    static std::int64_t _GetChipPlayer(int index);
    // Stores chipSet as the seat's balance and saves (unless the caller
    // saves several writes together).
    static void _SetChipPlayer(int index, std::int64_t chipSet, bool save = true);
    // Adds chipSet (negative takes chips) and saves (unless the caller saves
    // it with another change). The sum stops at the 64-bit limits instead of
    // wrapping; there is no floor at zero.
    static void _PlusChipPlayer(int index, std::int64_t chipSet, bool save = true);

    // Seat's stored key: 0 the player, 1 and 2 their robots, others robot 3.
    static const char* ChipKey(int index);

    // On a fresh installation: marks the grant and gives the player 1000
    // chips (only marks it when a balance is stored already).
    static void _FirstTimeReiceveChip();

  protected:
    void Awake() override { Register(); }
};

}  // namespace NUX::TARVIO
