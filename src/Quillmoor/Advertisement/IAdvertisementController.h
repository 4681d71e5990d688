#pragma once

namespace Tarnwick::Quillmoor::Advertisement {

// Rewarded ads by placement.
class IAdvertisementController {
public:
    virtual ~IAdvertisementController() = default;

    // Starts the ad service and preloads every rewarded ad.
    virtual void Initialize() = 0;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
