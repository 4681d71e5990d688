#pragma once

#include "Platform/Services/Ads/AdapterState.h"
#include "Platform/Services/Ads/MobileAds.h"

namespace Tarnwick::Quillmoor::Advertisement {

// Logs the mediation adapters' states once the network has started.
class AdMobMediationService {
public:
    void Initialize(const Platform::Services::Ads::MobileAds::InitializationStatus& status);

    // The state of the last adapter reported.
    [[nodiscard]] Platform::Services::Ads::AdapterState AdapterState() const { return adapterState_; }

private:
    Platform::Services::Ads::AdapterState adapterState_ = Platform::Services::Ads::AdapterState::NotReady;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
