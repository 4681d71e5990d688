#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Quillmoor/Analytics/IAnalyticsController.h"

namespace Tarnwick::Quillmoor::Testing {

// Stands for the analytics dispatcher in tests: every event in the order raised, with the interface it was
// raised as, and whether (and how often) the services were started.
class RecordingAnalytics final : public Analytics::IAnalyticsController {
public:
    struct RecordedEvent {
        std::type_index type;
        std::shared_ptr<const void> event;
    };

    RecordingAnalytics() = default;
    // `onStart` runs at each start (a journal of the start sequence, for one).
    explicit RecordingAnalytics(std::function<void()> onStart) : onStart_(std::move(onStart)) {}

    void StartAnalyticsServices(
        const std::shared_ptr<Platform::Services::GameServer::ISession>& /*session*/) override {
        ++starts_;
        if (onStart_) {
            onStart_();
        }
    }
    using IAnalyticsController::HandleSignal;
    void HandleSignal(std::type_index eventType, std::shared_ptr<const void> analyticsEvent) override {
        events_.push_back(RecordedEvent{eventType, std::move(analyticsEvent)});
        if (onEvent) {
            onEvent(events_.back());
        }
    }

    [[nodiscard]] bool IsStarted() const { return starts_ > 0; }
    [[nodiscard]] int Starts() const { return starts_; }
    [[nodiscard]] const std::vector<RecordedEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }
    // The events raised as T, in order.
    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<const T>> EventsOf() const {
        std::vector<std::shared_ptr<const T>> found;
        for (const auto& recorded : events_) {
            if (recorded.type == std::type_index(typeid(T))) {
                found.push_back(std::static_pointer_cast<const T>(recorded.event));
            }
        }
        return found;
    }

    // Runs as each event arrives (a journal of a flow, for one).
    std::function<void(const RecordedEvent&)> onEvent;

private:
    std::function<void()> onStart_;
    int starts_ = 0;
    std::vector<RecordedEvent> events_;
};

}  // namespace Tarnwick::Quillmoor::Testing
