#pragma once

#include <functional>
#include <map>
#include <string>

#include "Platform/Services/Ads/AdapterState.h"

namespace Platform::Services::Ads {

// Start-up of the ad network.
class MobileAds {
public:
    // Adapter class name to its state.
    using InitializationStatus = std::map<std::string, AdapterState>;

    MobileAds() = delete;

    // `onComplete` runs on a later frame, never inside the call.
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
};

}  // namespace Platform::Services::Ads
