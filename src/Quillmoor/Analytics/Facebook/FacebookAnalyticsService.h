#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Services/SocialNetwork/AppEventParameters.h"

namespace Platform::Services::SocialNetwork {
class ISocialNetworkSdk;
}

namespace Tarnwick::Quillmoor::Analytics::Facebook {

// The social network's app events as the game sends them.
class FacebookAnalyticsService {
public:
    using Inject = Platform::Di::Inject<Platform::Services::SocialNetwork::ISocialNetworkSdk>;
    using Parameters = Platform::Services::SocialNetwork::AppEventParameters;

    explicit FacebookAnalyticsService(
        std::shared_ptr<Platform::Services::SocialNetwork::ISocialNetworkSdk> sdk);

    // One app event with no value to sum, with its parameters or none.
    void SendEvent(const std::string& eventName,
                   const std::optional<Parameters>& parameters = std::nullopt) const;
    void LogPurchase(float amount, const std::string& currency,
                     const std::optional<Parameters>& parameters = std::nullopt) const;
    void SetUserID(const std::string& userId) const;
    void SetAutoLogAppEventsEnabled(bool enabled) const;

private:
    std::shared_ptr<Platform::Services::SocialNetwork::ISocialNetworkSdk> sdk_;
};

}  // namespace Tarnwick::Quillmoor::Analytics::Facebook
