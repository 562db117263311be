/*
 * Parses rules from an environment variable and acts on them as the program reports its progress.
 * LineStarted arms the rules of a script line, and Reached counts a point against the armed rules,
 * then kills or stops the process or makes saves fail. The frame and save totals serve only the
 * report, while each rule keeps a count of its own.
 */
#include "engine/services/TestHook.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

template <class T>
bool Number(std::string_view text, T* out) {
    // from_chars stops at the first character it cannot use, so the end is checked too: "12x" is
    // refused, as is an empty field.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return error == std::errc{} && end == text.data() + text.size();
}

// Returns at least one part and keeps empty ones. A trailing ';' therefore gives Parse an empty
// item, which it rejects.
std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(by); at != std::string_view::npos; at = text.find(by, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

const char* PointName(TestHook::Point point) {
    switch (point) {
        case TestHook::Point::Frame:
            return "frame";
        case TestHook::Point::Save:
            return "save";
        case TestHook::Point::SaveTempWritten:
            return "save.temp-written";
        case TestHook::Point::SaveRenamed:
            return "save.renamed";
    }
    return "frame";
}

}  // namespace

Result<std::optional<TestHook>> TestHook::FromEnvironment() {
    const char* text = std::getenv("TARVIO_TEST_HOOK");
    if (text == nullptr || *text == '\0') {
        return std::optional<TestHook>();
    }
    Result<TestHook> hook = Parse(text);
    if (!hook) {
        return Result<std::optional<TestHook>>::Failure(hook.error());
    }
    return std::optional<TestHook>(std::move(hook.value()));
}

Result<TestHook> TestHook::Parse(std::string_view text) {
    TestHook hook;
    for (std::string_view item : Split(text, ';')) {
        if (item == "report") {
            hook.report_ = true;
            continue;
        }
        const std::vector<std::string_view> fields = Split(item, ':');
        Rule rule;
        // The field count is tested first, because the later tests index into fields.
        bool ok = fields.size() == 4 && Number(fields[0], &rule.line) && rule.line >= 0 &&
                  Number(fields[2], &rule.count) && rule.count >= 1;
        if (ok) {
            bool known = false;
            for (Point p :
                 {Point::Frame, Point::Save, Point::SaveTempWritten, Point::SaveRenamed}) {
                if (fields[1] == PointName(p)) {
                    rule.point = p;
                    known = true;
                }
            }
            ok = known;
        }
        if (ok && fields[3] == "kill") {
            rule.action = Action::Kill;
        } else if (ok && fields[3] == "stop") {
            // Full is accepted only at the save point, the only one for which Reached returns an
            // error.
            rule.action = Action::Stop;
        } else if (ok && fields[3] == "full" && rule.point == Point::Save) {
            rule.action = Action::Full;
        } else {
            ok = false;
        }
        if (!ok) {
            return Result<TestHook>::Failure("TARVIO_TEST_HOOK: cannot read \"" +
                                             std::string(item) +
                                             "\" (LINE:POINT:COUNT:ACTION or report)");
        }
        rule.armed = rule.line == 0;
        hook.rules_.push_back(rule);
    }
    return hook;
}

void TestHook::LineStarted(int line) {
    if (report_) {
        std::fprintf(stderr, "tarvio test hook: line %d frame %llu\n", line,
                     static_cast<unsigned long long>(frames_));
    }
    // A rule stays armed after its line ends, so its count runs on through later lines. Starting
    // the same line again, as in a loop, begins the count afresh.
    for (Rule& rule : rules_) {
        if (rule.line == line) {
            rule.armed = true;
            rule.seen = 0;
        }
    }
}

int TestHook::Reached(Point point) {
    if (point == Point::Frame) {
        ++frames_;
    } else if (point == Point::Save) {
        ++saves_;
        if (report_) {
            std::fprintf(stderr, "tarvio test hook: save %llu frame %llu\n",
                         static_cast<unsigned long long>(saves_),
                         static_cast<unsigned long long>(frames_));
        }
    }
    for (Rule& rule : rules_) {
        // The count goes up only for an armed rule at its own point, thanks to the order of these
        // tests. Comparing for equality makes a rule fire once per arming: with a count of 2, the
        // first time is skipped, the second acts and the third passes.
        if (!rule.armed || rule.point != point || ++rule.seen != rule.count) {
            continue;
        }
        switch (rule.action) {
            case Action::Kill:
                ::kill(::getpid(), SIGKILL);
                break;
            case Action::Stop:
                ::kill(::getpid(), SIGSTOP);  // the test looks, then kills
                break;
            case Action::Full:
                full_ = true;
                break;
        }
    }
    // Read after the rules have run, so the save that triggers a full rule already fails itself.
    // Nothing resets full_.
    return point == Point::Save && full_ ? ENOSPC : 0;
}

}  // namespace engine
