#pragma once

#include <functional>
#include <string>

#include "engine/desktop/HeadlessRuntime.h"
#include "engine/desktop/Script.h"

namespace engine {

// How a script run ended.
struct ScriptOutcome {
    enum class End {
        Finished,  // every line ran
        Quit,      // a quit line
        AppQuit,   // the game itself asked to quit (App::Quit or RequestQuit)
        Failed,    // a line could not be carried out; see error
    };
    End end = End::Finished;
    std::string error;  // "FILE:LINE: reason" when Failed
    bool failed() const { return end == End::Failed; }
};

// Number of pointer moves a drag makes between its two objects, one a frame.
inline constexpr int kScriptDragSteps = 12;

// Plays a script on a headless runtime, the way a person at the pointer
// would: a click presses and releases at the centre of the live (active,
// not dying) object of that name, a drag presses on the first object, moves
// onto the second in even steps and releases there, a shot writes the frame
// last drawn. Waits count the runtime's fixed clock, so they end even while
// the game's time is stopped. Stops at the first line it cannot carry out,
// or when the game asks to quit.
// `onLine` is told of each line as it begins.
ScriptOutcome RunScript(HeadlessRuntime& runtime, const Script& script,
                        const std::function<void(const ScriptCommand&)>& onLine = {});

}  // namespace engine
