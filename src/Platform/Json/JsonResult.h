/*
 * Carries either a value or a JsonError out of a function without throwing for bad input. The
 * general template keeps both in one variant, and Value and the operators go through Checked,
 * which throws if the caller did not test Ok first. The void specialization has no value, so it
 * keeps a flag beside the error.
 */
#pragma once

#include <stdexcept>
#include <utility>
#include <variant>

#include "Platform/Json/JsonError.h"

namespace Platform::Json {

// A value read from outside text, or the error that stopped the read. Reading the value of a failed result
// is a programming error and throws std::logic_error.
template <class T>
class [[nodiscard]] JsonResult {
public:
    // Both constructors are implicit so that a function can return a plain value or a JsonError.
    // Choosing the alternative by index keeps a T that is itself constructible from JsonError
    // unambiguous.
    JsonResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    JsonResult(JsonError error) : state_(std::in_place_index<1>, std::move(error)) {}

    [[nodiscard]] bool Ok() const { return state_.index() == 0; }
    // Tells success, not the value: a JsonResult<bool> holding false still tests true.
    explicit operator bool() const { return Ok(); }

    [[nodiscard]] T& Value() & { return std::get<0>(Checked()); }
    [[nodiscard]] const T& Value() const& { return std::get<0>(Checked()); }
    // The reference points into the expiring result, so move the value out within the same
    // expression.
    [[nodiscard]] T&& Value() && { return std::get<0>(std::move(Checked())); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }

    [[nodiscard]] const JsonError& Error() const {
        if (Ok()) {
            throw std::logic_error("JsonResult::Error on a successful result");
        }
        return std::get<1>(state_);
    }

private:
    std::variant<T, JsonError>& Checked() {
        if (!Ok()) {
            throw std::logic_error("JsonResult::Value on a failed result: " + std::get<1>(state_).ToString());
        }
        return state_;
    }
    const std::variant<T, JsonError>& Checked() const {
        if (!Ok()) {
            throw std::logic_error("JsonResult::Value on a failed result: " + std::get<1>(state_).ToString());
        }
        return state_;
    }

    std::variant<T, JsonError> state_;
};

// Success without a value, or the error.
template <>
class [[nodiscard]] JsonResult<void> {
public:
    // A default-built result is a success, which is why returning empty braces reports one.
    JsonResult() = default;
    JsonResult(JsonError error) : error_(std::move(error)), failed_(true) {}

    [[nodiscard]] bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    [[nodiscard]] const JsonError& Error() const {
        if (!failed_) {
            throw std::logic_error("JsonResult::Error on a successful result");
        }
        return error_;
    }

private:
    JsonError error_;
    bool failed_ = false;
};

}  // namespace Platform::Json
