#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {

// Stands in for the analytics dispatcher until the providers are built: it keeps every event in the order
// it was raised, with the interface it was raised as, and remembers whether the services were started.
class AnalyticsController final : public IAnalyticsController {
public:
    using Interfaces = Platform::Di::Interfaces<IAnalyticsController>;

    struct RecordedEvent {
        std::type_index type;
        std::shared_ptr<const void> event;
    };

    void StartAnalyticsServices(
        const std::shared_ptr<Platform::Services::GameServer::ISession>& session) override;
    void HandleSignal(std::type_index eventType, std::shared_ptr<const void> analyticsEvent) override;
    using IAnalyticsController::HandleSignal;

    [[nodiscard]] bool IsStarted() const { return started_; }
    [[nodiscard]] const std::vector<RecordedEvent>& Events() const { return events_; }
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

private:
    bool started_ = false;
    std::vector<RecordedEvent> events_;
};

}  // namespace Tarnwick::Quillmoor::Analytics
