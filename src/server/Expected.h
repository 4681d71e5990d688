#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

namespace Quillmoor::Server {

// The error half of an Expected, so that a value and an error of the same type stay apart.
template <class E>
struct Unexpected {
    E error;
};

template <class E>
Unexpected<std::decay_t<E>> MakeUnexpected(E&& error) {
    return {std::forward<E>(error)};
}

// A value, or the reason there is none: what the server returns for anything that came from outside.
template <class T, class E>
class Expected {
public:
    Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Expected(Unexpected<E> error) : state_(std::in_place_index<1>, std::move(error.error)) {}

    [[nodiscard]] bool HasValue() const { return state_.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    T& Value() & {
        Require(0);
        return std::get<0>(state_);
    }
    const T& Value() const& {
        Require(0);
        return std::get<0>(state_);
    }
    T&& Value() && {
        Require(0);
        return std::get<0>(std::move(state_));
    }
    const E& Error() const {
        Require(1);
        return std::get<1>(state_);
    }

private:
    void Require(size_t index) const {
        if (state_.index() != index) {
            throw std::logic_error(index == 0 ? "Expected holds an error" : "Expected holds a value");
        }
    }

    using Storage = std::variant<T, E>;
    Storage state_;
};

template <class E>
class Expected<void, E> {
public:
    Expected() = default;
    Expected(Unexpected<E> error) : error_(std::move(error.error)), failed_(true) {}

    [[nodiscard]] bool HasValue() const { return !failed_; }
    explicit operator bool() const { return HasValue(); }
    const E& Error() const {
        if (!failed_) {
            throw std::logic_error("Expected holds a value");
        }
        return error_;
    }

private:
    E error_{};
    bool failed_ = false;
};

}  // namespace Quillmoor::Server
