#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

struct RunAll;
class Scheduler;

// A resumable routine: a C++20 coroutine that a component starts and the
// scheduler advances once per frame. Inside, `co_await` one of the waits below
// or another Routine (which then runs nested until it ends), or RunAll for
// several side by side.
//
//   Routine Deal() {
//       co_await WaitSeconds{0.1};
//       for (int i = 0; i < 13; ++i) { Pass(i); co_await WaitSeconds{0.06}; }
//   }
//   StartRoutine(Deal());
//
// Capturing lambdas must not be coroutines (their captures die first); use
// member functions or free functions taking their inputs by value.
class Routine {
  public:
    // What the innermost routine waits for; the scheduler arms and checks it.
    struct Wait {
        enum class Kind { None, Frame, Scaled, Real, Until, All } kind = Kind::None;
        double seconds = 0;             // Scaled / Real: how long
        std::function<bool()> until;    // Until: resume once it answers true
        bool armed = false;             // the scheduler has fixed the targets below
        long long armedFrame = 0;       // frame on which the wait began
        double target = 0;              // Scaled / Real: time to reach
        const RunAll* group = nullptr;  // All: the routines run side by side
    };

    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> parent;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            // A finished nested routine hands control straight back to its parent.
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto caller = h.promise().parent;
                if (caller) {
                    caller.promise().child = {};
                    return caller;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_)
                h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_)
            h_.destroy();
    }

    // True when there is a coroutine that has not finished.
    bool valid() const { return h_ && !h_.done(); }
    // Gives up ownership (the scheduler takes it).
    Handle release() { return std::exchange(h_, {}); }

    // `co_await Other()` runs Other nested: it starts at once and the caller
    // resumes on the frame Other ends; an exception in Other rethrows here.
    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

  private:
    friend struct RunAll;
    friend class Scheduler;
    Handle h_;
};

struct Routine::NestedAwaiter {
    Routine child;
    bool await_ready() const { return !child.h_ || child.h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) {
        parent.promise().child = child.h_;
        child.h_.promise().parent = parent;
        return child.h_;
    }
    void await_resume() {
        if (child.h_ && child.h_.promise().error)
            std::rethrow_exception(child.h_.promise().error);
    }
};

inline Routine::NestedAwaiter Routine::operator co_await() && {
    return NestedAwaiter{std::move(*this)};
}

// Runs routines side by side and resumes the caller once every one of them
// has ended, in the frame the last one ends (at once when none has to wait).
// Each starts at once, in order, up to its first wait. The caller's frame owns
// them: stopping the caller ends them all. An error in one ends the others
// and rethrows at the co_await.
//
//   co_await RunAll(Sweep(0), Sweep(1));
//
// For tweens alone, WhenAll (Tweens.h) is the lighter wait.
struct RunAll {
    std::vector<Routine> routines;

    explicit RunAll(std::vector<Routine> list) : routines(std::move(list)) {}
    template <class... More>
    explicit RunAll(Routine first, More... more) {
        routines.reserve(1 + sizeof...(more));
        routines.push_back(std::move(first));
        (routines.push_back(std::move(more)), ...);
    }

    // Every routine has ended, or one has ended with an error.
    bool Over() const {
        bool all = true;
        for (const Routine& r : routines) {
            if (Failed(r))
                return true;
            all = all && !r.valid();
        }
        return all;
    }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle caller) {
        for (Routine& r : routines) {
            if (r.valid())
                r.h_.resume();
            if (Failed(r))
                break;  // the rest never start
        }
        if (Over())
            return false;
        Routine::Wait wait;
        wait.kind = Routine::Wait::Kind::All;
        wait.group = this;
        caller.promise().wait = std::move(wait);
        return true;
    }
    void await_resume() const {
        for (const Routine& r : routines)
            if (Failed(r))
                std::rethrow_exception(r.h_.promise().error);
    }

  private:
    static bool Failed(const Routine& r) { return r.h_ && r.h_.done() && r.h_.promise().error; }
};

namespace detail {
// Stores a wait in the suspending routine; the scheduler arms it.
struct WaitAwaiter {
    Routine::Wait wait;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const {}
};
}  // namespace detail

// Waits seconds of scaled game time (stands still while the time scale is 0).
struct WaitSeconds {
    double seconds;
    detail::WaitAwaiter operator co_await() const {
        return {{Routine::Wait::Kind::Scaled, seconds, {}}};
    }
};

// Waits seconds of real time, unaffected by the time scale.
struct WaitRealSeconds {
    double seconds;
    detail::WaitAwaiter operator co_await() const {
        return {{Routine::Wait::Kind::Real, seconds, {}}};
    }
};

// Waits until the next frame.
struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {{Routine::Wait::Kind::Frame, 0, {}}}; }
};

// Waits until the predicate answers true; it is asked once per frame.
struct WaitUntil {
    std::function<bool()> predicate;
    detail::WaitAwaiter operator co_await() const {
        return {{Routine::Wait::Kind::Until, 0, predicate}};
    }
};

}  // namespace engine
