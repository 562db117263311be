#pragma once

#include <functional>

namespace NUX::CORE {

// Saves asked for while a batch is open wait for its end and are made once
// there. The engine opens one around each frame, so the dozen saves of a
// match start cost one write; a save asked for outside any batch is made at
// once. Batches nest: the outermost one's end writes. Main thread only.
//
//   { SaveBatch frame;  ...  io.SaveAll();  io.SaveAll(); }  // one write, here
class SaveBatch {
  public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    // True while some batch is open.
    static bool IsOpen();
    // Asks for `save` to run when the outermost batch ends, in place of a
    // save now; a later call replaces an earlier one.
    static void Defer(std::function<void()> save);
};

}  // namespace NUX::CORE
