#pragma once

#include <deque>
#include <memory>
#include <typeindex>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {

// What every caller gets as IAnalyticsController: holds back the events raised before the analytics
// services start and replays them, in the order raised, right after the start. Lives with the process,
// so a restart of the game context neither clears the queue nor starts again.
class AnalyticsControllerBuffer final : public IAnalyticsController {
public:
    using Inject = Platform::Di::Inject<IAnalyticsController>;

    // One held-back event with the interface it was raised as.
    struct AnalyticsEvent {
        AnalyticsEvent(std::type_index eventType, std::shared_ptr<const void> event)
            : EventType(eventType), Event(std::move(event)) {}
        std::type_index EventType;
        std::shared_ptr<const void> Event;
    };

    explicit AnalyticsControllerBuffer(std::shared_ptr<IAnalyticsController> analyticsController);

    void StartAnalyticsServices(
        const std::shared_ptr<Platform::Services::GameServer::ISession>& session) override;
    using IAnalyticsController::HandleSignal;
    void HandleSignal(std::type_index eventType, std::shared_ptr<const void> analyticsEvent) override;

private:
    void SendAndFlushEventQueue();
    void HandleEvent(const AnalyticsEvent& analyticsEvent);

    std::shared_ptr<IAnalyticsController> analyticsController_;
    bool isStarted_ = false;
    std::deque<AnalyticsEvent> eventQueue_;
};

}  // namespace Tarnwick::Quillmoor::Analytics
