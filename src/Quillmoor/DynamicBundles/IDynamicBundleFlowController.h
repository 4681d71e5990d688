#pragma once

namespace Tarnwick::Quillmoor::DynamicBundles {

// The dynamic bundles' screens and badge. Not bound until the dynamic-bundle flow lands.
class IDynamicBundleFlowController {
public:
    virtual ~IDynamicBundleFlowController() = default;

    // Shows the bundles' timed badge (the earliest end of the active bundles) while any is active.
    virtual void UpdateBadge() = 0;

protected:
    IDynamicBundleFlowController() = default;
    IDynamicBundleFlowController(const IDynamicBundleFlowController&) = default;
    IDynamicBundleFlowController& operator=(const IDynamicBundleFlowController&) = default;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
