#pragma once

namespace Tarnwick::Quillmoor::Bundle {

// What the player chose on the bundle advert.
class BundleAdvertisementUIResult {
public:
    BundleAdvertisementUIResult() = default;
    explicit BundleAdvertisementUIResult(bool buyRequested) : BuyRequested(buyRequested) {}

    bool BuyRequested = false;
};

}  // namespace Tarnwick::Quillmoor::Bundle
