#pragma once

#include <functional>
#include <utility>

#include "Platform/Core/IDisposable.h"

namespace Platform {

// Move-only handle that runs its release action once: on Dispose() or on destruction.
class Subscription final : public IDisposable {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> release) : release_(std::move(release)) {}
    Subscription(Subscription&& other) noexcept : release_(std::exchange(other.release_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            release_ = std::exchange(other.release_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() override { Dispose(); }

    void Dispose() override {
        if (auto release = std::exchange(release_, nullptr)) {
            release();
        }
    }
    // Forgets the release action: the subscription then lives as long as its source.
    void Detach() { release_ = nullptr; }
    [[nodiscard]] bool IsActive() const { return static_cast<bool>(release_); }

private:
    std::function<void()> release_;
};

}  // namespace Platform
