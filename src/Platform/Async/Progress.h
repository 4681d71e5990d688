#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "Platform/Async/IProgress.h"
#include "Platform/Async/Scheduler.h"

namespace Platform::Async {

// Delivers each reported value to its handler on the main thread at the next frame (the next
// RunPhase(Update)), whichever thread reported it. Values still on their way when the Progress is
// destroyed are dropped.
template <class T>
class Progress final : public IProgress<T> {
public:
    explicit Progress(std::function<void(const T&)> handler)
        : handler_(std::make_shared<std::function<void(const T&)>>(std::move(handler))) {
        if (!*handler_) {
            throw std::invalid_argument("Progress: empty handler");
        }
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void Report(T value) override {
        Scheduler::Main().Post(
            [weak = std::weak_ptr<std::function<void(const T&)>>(handler_), value = std::move(value)] {
                if (const auto handler = weak.lock()) {
                    (*handler)(value);
                }
            });
    }

private:
    std::shared_ptr<std::function<void(const T&)>> handler_;
};

}  // namespace Platform::Async
