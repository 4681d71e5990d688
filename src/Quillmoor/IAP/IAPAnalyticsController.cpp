/*
 * Turns a successful purchase into an analytics event and hands it to the dispatcher, without
 * which construction fails.
 */
#include "Quillmoor/IAP/IAPAnalyticsController.h"

#include <stdexcept>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/IAP/IAPSuccessAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::IAP {

IAPAnalyticsController::IAPAnalyticsController(std::shared_ptr<Analytics::IAnalyticsController> analytics)
    : analytics_(std::move(analytics)) {
    if (!analytics_) {
        throw std::invalid_argument("IAPAnalyticsController needs the analytics dispatcher");
    }
}

// The signal is typed by the event's interface and not by the concrete class made here.
void IAPAnalyticsController::SendIAPSuccess(float purchaseNominalValueUSD) {
    analytics_->HandleSignal<IIAPSuccessAnalyticsEvent>(
        std::make_shared<const IAPSuccessAnalyticsEvent>(purchaseNominalValueUSD));
}

}  // namespace Tarnwick::Quillmoor::IAP
