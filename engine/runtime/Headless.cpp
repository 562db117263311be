/*
 * Feeds the app scripted input frames and numbers audio clips without playing them.
 */
#include "engine/runtime/Headless.h"

namespace engine {

InputFrame HeadlessWindow::PollInput(const Camera&) {
    InputFrame f;
    if (!script_.empty()) {
        f = script_.front();
        script_.pop_front();
    } else {
        f.pointer = lastPointer_;
        f.pointerHeld = held_;
    }
    // Scripted frames update this too, so a press without a release stays held once the script
    // runs out.
    lastPointer_ = f.pointer;
    held_ = f.pointerHeld;
    return f;
}

ClipId RecordingAudio::CreateClip(std::span<const std::uint8_t> bytes) {
    return bytes.empty() ? 0 : nextClip_++;
}

}  // namespace engine
