/*
 * A thin layer between the controller and the social network's SDK: each method makes one SDK call
 * with its arguments unchanged and keeps nothing afterwards.
 */
#include "Quillmoor/Analytics/Facebook/FacebookAnalyticsService.h"

#include <stdexcept>
#include <utility>

#include "Platform/Services/SocialNetwork/ISocialNetworkSdk.h"

namespace Tarnwick::Quillmoor::Analytics::Facebook {

FacebookAnalyticsService::FacebookAnalyticsService(
    std::shared_ptr<Platform::Services::SocialNetwork::ISocialNetworkSdk> sdk)
    : sdk_(std::move(sdk)) {
    // Tests the member, as the move has emptied the argument. The methods below rely on this check
    // and use the pointer directly.
    if (!sdk_) {
        throw std::invalid_argument("FacebookAnalyticsService needs the social network's SDK");
    }
}

void FacebookAnalyticsService::SendEvent(const std::string& eventName,
                                         const std::optional<Parameters>& parameters) const {
    // The empty second argument is the value to sum; amounts sent this way travel only as
    // parameters.
    sdk_->LogAppEvent(eventName, std::nullopt, parameters);
}

void FacebookAnalyticsService::LogPurchase(float amount, const std::string& currency,
                                           const std::optional<Parameters>& parameters) const {
    sdk_->LogPurchase(amount, currency, parameters);
}

void FacebookAnalyticsService::SetUserID(const std::string& userId) const {
    sdk_->SetUserID(userId);
}

void FacebookAnalyticsService::SetAutoLogAppEventsEnabled(bool enabled) const {
    sdk_->SetAutoLogAppEventsEnabled(enabled);
}

}  // namespace Tarnwick::Quillmoor::Analytics::Facebook
