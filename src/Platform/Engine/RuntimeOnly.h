#pragma once

#include <utility>

namespace Platform::Engine {

// A member that lives only in the object it was made in: copying gives a default-made value. Wrap
// runtime state of a component (events, subscriptions, cached pointers) in it so the component stays
// copyable for Instantiate without the copy sharing the original's runtime state.
template <class T>
class RuntimeOnly {
public:
    RuntimeOnly() = default;
    template <class... Args>
    explicit RuntimeOnly(std::in_place_t, Args&&... args) : value_(std::forward<Args>(args)...) {}
    RuntimeOnly(const RuntimeOnly&) : value_() {}
    RuntimeOnly& operator=(const RuntimeOnly&) {
        value_ = T();
        return *this;
    }
    RuntimeOnly(RuntimeOnly&&) noexcept = default;
    RuntimeOnly& operator=(RuntimeOnly&&) noexcept = default;
    ~RuntimeOnly() = default;

    [[nodiscard]] T& Get() { return value_; }
    [[nodiscard]] const T& Get() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }

private:
    T value_{};
};

}  // namespace Platform::Engine
