/*
 * Plays a parsed script against a headless runtime, one command after another, and reports how the
 * run ended. RunScript makes a Player for a single run; its loop announces a command, checks for a
 * quit and passes the command to Play. Play answers with an empty string on success, and other
 * text becomes the reason in a Failed outcome. Objects are looked up by name when their command
 * runs, so a line can act on something an earlier line brought up.
 */
#include "engine/desktop/ScriptRunner.h"

#include <limits>

#include "engine/log/Quoted.h"
#include "engine/runtime/Math.h"
#include "engine/services/Quit.h"

namespace engine {
namespace {

// A quit can come from the app or from the separate quit request; either one ends the run as
// AppQuit.
bool QuitAsked(HeadlessRuntime& runtime) {
    return runtime.app().quitRequested() || IsQuitRequested();
}

// The object a click or a drag acts on: active in the hierarchy and not
// being destroyed. A path "A/B" names one object; a plain name takes the
// first live one of that name, so a closed dialog's button of the same name
// as an open one's is passed over.
const GameObject* FindLive(const App& app, const std::string& name) {
    auto live = [](const GameObject* o) {
        return o != nullptr && o->activeInHierarchy() && !o->destroying();
    };
    // A slash makes the name a path with a single candidate, so a path to an inactive object gives
    // null and no other object is tried.
    if (name.find('/') != std::string::npos) {
        const GameObject* o = app.Find(name);
        return live(o) ? o : nullptr;
    }
    for (const GameObject* o : app.FindAll(name)) {
        if (live(o)) {
            return o;
        }
    }
    return nullptr;
}

class Player {
  public:
    Player(HeadlessRuntime& runtime, const Script& script,
           const std::function<void(const ScriptCommand&)>& onLine)
        : rt_(runtime), script_(script), onLine_(onLine) {}

    ScriptOutcome Run() {
        for (const ScriptCommand& command : script_.commands) {
            if (onLine_) {
                onLine_(command);
            }
            // Checked after onLine_ and before the command, so a quit raised by the previous line
            // wins even over a quit line here.
            if (QuitAsked(rt_)) {
                return {ScriptOutcome::End::AppQuit, {}};
            }
            if (command.kind == ScriptCommand::Kind::Quit) {
                return {ScriptOutcome::End::Quit, {}};
            }
            if (std::string error = Play(command); !error.empty()) {
                return {ScriptOutcome::End::Failed,
                        script_.file + ":" + std::to_string(command.line) + ": " + error};
            }
        }
        // Catches a quit raised by the last command, which no further pass of the loop would see.
        return {QuitAsked(rt_) ? ScriptOutcome::End::AppQuit : ScriptOutcome::End::Finished, {}};
    }

  private:
    // Carries out one command; the reason it could not, or "".
    std::string Play(const ScriptCommand& command) {
        Harness& h = rt_.harness();
        switch (command.kind) {
            case ScriptCommand::Kind::Wait:
                Wait(command.seconds);
                return {};
            case ScriptCommand::Kind::Click: {
                const GameObject* target = FindLive(rt_.app(), command.first);
                if (!target) {
                    return NoObject("click", command.first);
                }
                h.ClickAt(XY(target->WorldPosition()));
                return {};
            }
            case ScriptCommand::Kind::Drag:
                return Drag(command.first, command.second);
            case ScriptCommand::Kind::KeyBack:
                h.PressBack();
                return {};
            case ScriptCommand::Kind::Key:
                h.PressKey(command.key);
                return {};
            case ScriptCommand::Kind::Shot: {
                std::string why;
                if (!rt_.SaveFramePng(command.first, &why)) {
                    return "shot: cannot write " + Quoted(command.first) + ": " + why;
                }
                return {};
            }
            // Run returns on a quit line before calling Play, so this case only completes the
            // switch.
            case ScriptCommand::Kind::Quit:
                return {};
        }
        return {};
    }

    void Wait(double seconds) {
        // Frames of the fixed clock; the game's own time may be stopped.
        Harness& h = rt_.harness();
        // The small tolerance keeps rounding in the clock's sum from costing an extra frame: a
        // wait of 0.5 from 2.0 ends at 2.499999999, so a reading of 2.4999999999 is enough.
        const double end = h.clock().Elapsed() + seconds - 1e-9;
        // The quit test is part of the condition so that a long wait ends early when the game asks
        // to quit; Run then reports AppQuit.
        h.AdvanceUntil([&] { return h.clock().Elapsed() >= end || QuitAsked(rt_); },
                       std::numeric_limits<int>::max());
    }

    std::string Drag(const std::string& fromName, const std::string& toName) {
        const GameObject* from = FindLive(rt_.app(), fromName);
        if (!from) {
            return NoObject("drag", fromName);
        }
        // Both objects are found before the press, so a missing drop target fails the line without
        // leaving the pointer held down.
        const GameObject* to = FindLive(rt_.app(), toName);
        if (!to) {
            return NoObject("drag", toName);
        }
        // Both positions are read before the press, since the frames of the drag may move or
        // destroy either object. The pointer heads for where the target stood at the start.
        const Vec2 start = XY(from->WorldPosition());
        const Vec2 end = XY(to->WorldPosition());
        Harness& h = rt_.harness();
        h.PressAt(start);
        for (int step = 1; step <= kScriptDragSteps; ++step) {
            // Steps count from 1, so t runs from 1/12 to 1: a drag from x = 0 to 120 moves to 10,
            // 20 and so on up to 120, arriving before the release. The cast avoids integer
            // division, which would give 0 until the last step.
            const float t = static_cast<float>(step) / kScriptDragSteps;
            h.MoveTo({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
        }
        h.ReleaseAt(end);
        return {};
    }

    static std::string NoObject(const char* verb, const std::string& name) {
        return std::string(verb) + ": no live object named " + Quoted(name);
    }

    // References only: the runtime, script and callback must outlive the Player, which RunScript
    // ensures by using it within one expression.
    HeadlessRuntime& rt_;
    const Script& script_;
    const std::function<void(const ScriptCommand&)>& onLine_;
};

}  // namespace

ScriptOutcome RunScript(HeadlessRuntime& runtime, const Script& script,
                        const std::function<void(const ScriptCommand&)>& onLine) {
    return Player(runtime, script, onLine).Run();
}

}  // namespace engine
