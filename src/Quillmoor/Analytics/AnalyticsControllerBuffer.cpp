/*
 * Queues events until the services have started, then passes them straight on. The start opens the
 * gate and drains the queue through the same HandleSignal that callers use.
 */
#include "Quillmoor/Analytics/AnalyticsControllerBuffer.h"

#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"

namespace Tarnwick::Quillmoor::Analytics {

AnalyticsControllerBuffer::AnalyticsControllerBuffer(
    std::shared_ptr<IAnalyticsController> analyticsController)
    : analyticsController_(std::move(analyticsController)) {}

void AnalyticsControllerBuffer::StartAnalyticsServices(
    const std::shared_ptr<Platform::Services::GameServer::ISession>& session) {
    analyticsController_->StartAnalyticsServices(session);
    // Set before the flush, because HandleSignal would otherwise put each replayed event back in
    // the queue and the loop would never end. If the start throws, the flag stays false and the
    // events stay queued.
    isStarted_ = true;
    SendAndFlushEventQueue();
}

void AnalyticsControllerBuffer::HandleSignal(std::type_index eventType,
                                             std::shared_ptr<const void> analyticsEvent) {
    if (isStarted_) {
        analyticsController_->HandleSignal(eventType, std::move(analyticsEvent));
        return;
    }
    eventQueue_.emplace_back(eventType, std::move(analyticsEvent));
}

void AnalyticsControllerBuffer::SendAndFlushEventQueue() {
    while (!eventQueue_.empty()) {
        const AnalyticsEvent next = std::move(eventQueue_.front());
        // Removed before it is handled, so an event is sent at most once even if handling it
        // fails.
        eventQueue_.pop_front();
        HandleEvent(next);
    }
}

void AnalyticsControllerBuffer::HandleEvent(const AnalyticsEvent& analyticsEvent) {
    // One event that fails to go out must not keep the later ones queued.
    try {
        HandleSignal(analyticsEvent.EventType, analyticsEvent.Event);
    } catch (const std::exception& exception) {
        TWDebug::LogException(exception);
    } catch (...) {
        TWDebug::LogException(std::current_exception());
    }
}

}  // namespace Tarnwick::Quillmoor::Analytics
