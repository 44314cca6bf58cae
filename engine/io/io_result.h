#pragma once
// Outcome of a file operation: a value, or the reason it failed as one readable line.
// File functions report through these and never throw to the caller.

#include <string>
#include <utility>
#include <variant>

namespace eng::fs {

struct IoError {
    std::string message;
};

template <typename T>
class IoResult {
public:
    IoResult(T value) : state_(std::move(value)) {}
    IoResult(IoError error) : state_(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return Ok(); }

    // Only when Ok().
    T& Value() & { return std::get<T>(state_); }
    const T& Value() const& { return std::get<T>(state_); }
    T&& Value() && { return std::get<T>(std::move(state_)); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    T ValueOr(T fallback) const& { return Ok() ? Value() : std::move(fallback); }

    // Empty when Ok().
    const std::string& Error() const {
        static const std::string none;
        return Ok() ? none : std::get<IoError>(state_).message;
    }

private:
    std::variant<T, IoError> state_;
};

// The outcome of an operation that gives nothing back.
class IoStatus {
public:
    IoStatus() = default;  // success
    IoStatus(IoError error) : error_(std::move(error.message)), failed_(true) {}

    static IoStatus Success() { return IoStatus(); }
    static IoStatus Failure(std::string message) { return IoStatus(IoError{std::move(message)}); }

    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return error_; }

private:
    std::string error_;
    bool failed_ = false;
};

}  // namespace eng::fs
