/*
 * Combines the progress of several children into one mean and publishes it through an event.
 * Children are leaf reporters or nested aggregates; each child's report is stored under its
 * address, the mean is computed again, and the result is posted to the main scheduler. The shared
 * State holds the children and the event, and callbacks reach it only through weak pointers, so a
 * late one does nothing once the aggregate is gone.
 */
#include "Quillmoor/SplashScreen/ProgressAggregate.h"

#include <algorithm>
#include <utility>

#include "Platform/Async/Progress.h"
#include "Platform/Async/Scheduler.h"

namespace Tarnwick::Quillmoor {

struct ProgressAggregate::State {
    struct Child {
        const void* sender;
        // Keeps the child alive as long as its entry, so the address in sender can't be reused by
        // a different child. The type is erased because leaves and nested aggregates share this
        // list.
        std::shared_ptr<void> reporter;
        float value = 0;
        Platform::Subscription subscription;
    };

    std::vector<Child> children;
    Platform::Event<float> changed;

    // An unknown sender is ignored and leaves the mean as it was.
    void Store(const void* sender, float value) {
        const auto child = std::find_if(children.begin(), children.end(),
                                        [sender](const Child& entry) { return entry.sender == sender; });
        if (child != children.end()) {
            child->value = value;
        }
    }

    // With children at 1, 0.5 and 0 the mean is 1.5 / 3 = 0.5. The empty check avoids dividing by
    // zero.
    [[nodiscard]] float Mean() const {
        if (children.empty()) {
            return 0;
        }
        float sum = 0;
        for (const auto& child : children) {
            sum += child.value;
        }
        return sum / static_cast<float>(children.size());
    }

    // The value is fixed when posted, not when delivered, so several reports in a row raise the
    // event once each with their own means.
    static void Post(const std::shared_ptr<State>& state, float value) {
        Platform::Async::Scheduler::Main().Post([weak = std::weak_ptr<State>(state), value] {
            if (const auto alive = weak.lock()) {
                alive->changed.Invoke(value);
            }
        });
    }
};

ProgressAggregate::ProgressAggregate() : state_(std::make_shared<State>()) {}

ProgressAggregate::~ProgressAggregate() = default;

void ProgressAggregate::Report(float value) {
    State::Post(state_, value);
}

Platform::Event<float>& ProgressAggregate::ProgressChanged() {
    return state_->changed;
}

std::shared_ptr<Platform::Async::IProgress<float>> ProgressAggregate::CreateProgressReporter() {
    // The reporter's handler runs later, posted; by then this aggregate may be gone.
    auto sender = std::make_shared<const void*>(nullptr);
    // The reporter's address isn't known until it is built, so the handler reads it from a shared
    // cell filled in just afterwards. The weak state pointer also avoids a cycle, because State
    // owns the reporter and the reporter owns this handler.
    auto reporter = std::make_shared<Platform::Async::Progress<float>>(
        [weak = std::weak_ptr<State>(state_), sender](const float& value) {
            if (const auto state = weak.lock()) {
                state->Store(*sender, value);
                State::Post(state, state->Mean());
            }
        });
    *sender = reporter.get();
    state_->children.push_back(State::Child{reporter.get(), reporter, 0, {}});
    return reporter;
}

std::shared_ptr<ProgressAggregate> ProgressAggregate::CreateProgressAggregate() {
    auto nested = std::make_shared<ProgressAggregate>();
    const void* sender = nested.get();
    auto subscription =
        nested->ProgressChanged().Subscribe([weak = std::weak_ptr<State>(state_), sender](float value) {
            if (const auto state = weak.lock()) {
                state->Store(sender, value);
                State::Post(state, state->Mean());
            }
        });
    state_->children.push_back(State::Child{sender, nested, 0, std::move(subscription)});
    return nested;
}

void ProgressAggregate::AggregatedProgressChanged(const void* sender, float value) {
    state_->Store(sender, value);
    RefreshProgress();
}

void ProgressAggregate::RefreshProgress() {
    Report(state_->Mean());
}

std::size_t ProgressAggregate::ChildCount() const {
    return state_->children.size();
}

}  // namespace Tarnwick::Quillmoor
