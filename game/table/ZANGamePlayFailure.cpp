// When the table cannot go on: a match routine that throws, a scene that will
// not load. The table then says so with its notice; a failed match goes back
// to the menu from there, with the saved match as the last store left it.
#include <exception>
#include <utility>

#include "engine/log/Log.h"
#include "engine/runtime/Handle.h"
#include "game/table/ZANGamePlay.h"
#include "game/ui/Notice.h"

namespace NUX::TARVIO {

void ZANGamePlay::Step(std::string_view name) const {
    if (stepHookForTest) {
        stepHookForTest(name);
    }
}

void ZANGamePlay::StartMatchRoutine(engine::Routine routine) {
    // Once a step failed, a routine still running to its next wait starts
    // nothing more.
    if (!failed_) {
        StartRoutine(Guarded(std::move(routine)));
    }
}

engine::Routine ZANGamePlay::Guarded(engine::Routine routine) {
    // A handler cannot wait, so the failure is only noted inside it.
    std::string failure;
    try {
        co_await std::move(routine);
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "an unknown error";
    }
    if (!failure.empty()) {
        FailMatch(failure);
    }
}

void ZANGamePlay::FailMatch(std::string_view what) {
    engine::Log::Error("table", "the match stopped: ", what);
    failed_ = true;
    // The other steps of the match stop with it; nothing they would store is.
    StopAllRoutines();
    ShowFailure(true);
}

void ZANGamePlay::ShowFailure(bool thenMenu) {
    std::function<void()> then;
    if (thenMenu) {
        const engine::Handle<ZANGamePlay> self(this);
        then = [self] {
            if (ZANGamePlay* table = self.get()) {
                table->LoadScene(true);
            }
        };
    }
    if (notice == nullptr) {
        if (then) {
            then();
        }
        return;
    }
    ui::ShowNotice(*notice, kFailureText, std::move(then));
}

}  // namespace NUX::TARVIO
