/*
 * Turns calls about help requests into event objects and passes them to the analytics dispatcher.
 * The four send methods follow one pattern: build the event from the arguments, then signal it
 * under its interface. They keep no state between calls and depend on the dispatcher checked in
 * the constructor.
 */
#include "Quillmoor/Teams/Gifting/TeamsGiftingAnalyticsController.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Teams/Gifting/HelpProvidedAnalyticsEvent.h"
#include "Quillmoor/Teams/Gifting/RequestCancelledAnalyticsEvent.h"
#include "Quillmoor/Teams/Gifting/RequestClaimedAnalyticsEvent.h"
#include "Quillmoor/Teams/Gifting/RequestSendAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

TeamsGiftingAnalyticsController::TeamsGiftingAnalyticsController(
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController)
    : analyticsController_(std::move(analyticsController)) {
    // Tests the member because the parameter has been moved from and is empty by now. Failing here
    // lets the send methods use the pointer without a check.
    if (!analyticsController_) {
        throw std::invalid_argument("TeamsGiftingAnalyticsController needs the analytics dispatcher");
    }
}

void TeamsGiftingAnalyticsController::SendRequestSend(const std::string& itemId, int32_t requiredHelps,
                                                      const TeamsGiftingHelpRequestIdentifier& identifier) {
    // The interface is named explicitly so that the signal goes out under it and not under the
    // concrete event class.
    analyticsController_->HandleSignal<IRequestSendAnalyticsEvent>(
        std::make_shared<const RequestSendAnalyticsEvent>(itemId, requiredHelps, identifier));
}

// Takes no item id, unlike the other three. The required count comes before the current one: the
// second help of five is sent as 5, then 2.
void TeamsGiftingAnalyticsController::SendHelpProvided(int32_t requiredHelps, int32_t currentHelpsCount,
                                                       const TeamsGiftingHelpRequestIdentifier& identifier) {
    analyticsController_->HandleSignal<IHelpProvidedAnalyticsEvent>(
        std::make_shared<const HelpProvidedAnalyticsEvent>(requiredHelps, currentHelpsCount, identifier));
}

void TeamsGiftingAnalyticsController::SendRequestCancelled(
    const std::string& itemId, int32_t helpsRequired, int32_t currentHelpsCount,
    const TeamsGiftingHelpRequestIdentifier& identifier) {
    // Reports how far the request had come as well as its target, which a claim does not.
    analyticsController_->HandleSignal<IRequestCancelledAnalyticsEvent>(
        std::make_shared<const RequestCancelledAnalyticsEvent>(itemId, helpsRequired, currentHelpsCount,
                                                               identifier));
}

void TeamsGiftingAnalyticsController::SendRequestClaimed(
    const std::string& itemId, int32_t helpsRequired, const TeamsGiftingHelpRequestIdentifier& identifier) {
    analyticsController_->HandleSignal<IRequestClaimedAnalyticsEvent>(
        std::make_shared<const RequestClaimedAnalyticsEvent>(itemId, helpsRequired, identifier));
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
