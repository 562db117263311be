#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Result.h"

namespace engine {

// A test-only way to stop a script run at a named point, for the crash
// tests: nothing of it runs unless the program finds TARVIO_TEST_HOOK set.
// The value is rules separated by ';':
//
//   LINE:POINT:COUNT:ACTION   at the COUNTth time POINT is reached since
//                             script line LINE began (0: since the start)
//   report                    print each script line's and each save's frame
//                             to standard error, as they come
//
// POINT is frame (the start of a frame's updates), save (a preferences save,
// before anything is written), save.temp-written (its temporary complete and
// synced, the old file untouched) or save.renamed (the new file in place).
// ACTION is kill (SIGKILL: nothing more happens), stop (SIGSTOP, for the
// test to look at the folder and then kill), or, at save, full (that save
// and every later one fail as on a full disk).
//
//   TARVIO_TEST_HOOK="report;12:save:1:kill"   dies in the first save of line 12
class TestHook {
  public:
    enum class Point { Frame, Save, SaveTempWritten, SaveRenamed };

    // The hook TARVIO_TEST_HOOK asks for; none when unset, an error naming
    // what is wrong with it.
    static Result<std::optional<TestHook>> FromEnvironment();
    static Result<TestHook> Parse(std::string_view text);

    // A script line begins (1-based).
    void LineStarted(int line);
    // POINT is reached: kills or stops the process when a rule says so;
    // for a save, the errno it is to fail with (0: go on).
    int Reached(Point point);

  private:
    enum class Action { Kill, Stop, Full };
    struct Rule {
        int line = 0;
        Point point = Point::Frame;
        std::uint64_t count = 0;
        Action action = Action::Kill;
        std::uint64_t seen = 0;
        bool armed = false;  // its line has begun
    };

    std::vector<Rule> rules_;
    bool report_ = false;
    bool full_ = false;
    std::uint64_t frames_ = 0;
    std::uint64_t saves_ = 0;
};

}  // namespace engine
