/*
 * Starts the provider SDKs and routes events to their handlers. Routing looks up the step
 * registered for the event's interface and gives it the container, from which the step resolves
 * the handlers at that moment. The provider pointers held here serve the start only.
 */
#include "Quillmoor/Analytics/AnalyticsController.h"

#include <utility>

#include "Platform/Di/Container.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Quillmoor/Analytics/AnalyticsHandlerRegistry.h"
#include "Quillmoor/Analytics/AppsFlyer/IAppsFlyerController.h"
#include "Quillmoor/Analytics/Facebook/IFacebookAnalyticsController.h"
#include "Quillmoor/Analytics/Google/IGoogleAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {

AnalyticsController::AnalyticsController(
    std::shared_ptr<AppsFlyer::IAppsFlyerController> appsFlyerController,
    std::shared_ptr<Google::IGoogleAnalyticsController> googleAnalyticsController,
    std::shared_ptr<Facebook::IFacebookAnalyticsController> facebookAnalyticsController,
    Platform::Di::Container& diContainer)
    : appsFlyerController_(std::move(appsFlyerController)),
      googleAnalyticsController_(std::move(googleAnalyticsController)),
      facebookAnalyticsController_(std::move(facebookAnalyticsController)),
      diContainer_(diContainer) {}

void AnalyticsController::StartAnalyticsServices(
    const std::shared_ptr<Platform::Services::GameServer::ISession>& session) {
    // A null session is accepted: the id is then an empty string and the services start all the
    // same.
    const std::string userId = session ? session->UserId() : std::string();
    // The user id is set before collection is enabled, and likewise for Facebook below, so logging
    // does not begin ahead of the id.
    googleAnalyticsController_->SetUserId(userId);
    googleAnalyticsController_->SetAnalyticsCollectionEnabled(true);
    appsFlyerController_->StartSdk();
    facebookAnalyticsController_->SetAnalyticsUserID(userId);
    facebookAnalyticsController_->SetAutoLogAppEventEnabled(true);
}

void AnalyticsController::HandleSignal(std::type_index eventType,
                                       std::shared_ptr<const void> analyticsEvent) {
    // An interface that no provider registered has no step, and its event is dropped without a log
    // entry.
    if (const auto* dispatch = AnalyticsHandlerRegistry::Find(eventType)) {
        (*dispatch)(diContainer_, analyticsEvent);
    }
}

}  // namespace Tarnwick::Quillmoor::Analytics
