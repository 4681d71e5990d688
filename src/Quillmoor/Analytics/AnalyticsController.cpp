#include "Quillmoor/Analytics/AnalyticsController.h"

#include <utility>

namespace Tarnwick::Quillmoor::Analytics {

void AnalyticsController::StartAnalyticsServices(
    const std::shared_ptr<Platform::Services::GameServer::ISession>& /*session*/) {
    started_ = true;
}

void AnalyticsController::HandleSignal(std::type_index eventType,
                                       std::shared_ptr<const void> analyticsEvent) {
    events_.push_back(RecordedEvent{eventType, std::move(analyticsEvent)});
}

}  // namespace Tarnwick::Quillmoor::Analytics
