#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

// A value or the text of what went wrong. Loaders return it so that a bad
// input reaches the caller as a readable message instead of an exception.
template <typename T>
class Result {
  public:
    Result(T value) : state_(std::move(value)) {}
    static Result Failure(std::string message) { return Result(Error{std::move(message)}); }

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    // The value; only valid when ok().
    T& value() { return std::get<T>(state_); }
    const T& value() const { return std::get<T>(state_); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // What went wrong; empty when ok().
    const std::string& error() const {
        static const std::string none;
        return ok() ? none : std::get<Error>(state_).message;
    }

  private:
    struct Error {
        std::string message;
    };
    explicit Result(Error error) : state_(std::move(error)) {}

    std::variant<T, Error> state_;
};

}  // namespace engine
