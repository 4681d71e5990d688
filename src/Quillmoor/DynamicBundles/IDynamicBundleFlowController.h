#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Bundle {
struct NewBundleUnlockedSignal;
}

namespace Tarnwick::Quillmoor::DynamicBundles {

// When the dynamic bundles popup opens, and their badge.
class IDynamicBundleFlowController {
public:
    virtual ~IDynamicBundleFlowController() = default;

    // A tiered bundle started: the idle step stops opening the popup for the rest of the game context.
    virtual void HandleNewBundleUnlockedSignal(const Bundle::NewBundleUnlockedSignal& signal) = 0;
    // The popup with the active bundles, when there is any.
    [[nodiscard]] virtual Platform::Async::Task<> ShowDynamicBundles(
        Platform::Async::CancellationToken ct) = 0;
    // Shows the bundles' timed badge (the latest end of the active bundles) while any is active.
    virtual void UpdateBadge() = 0;

protected:
    IDynamicBundleFlowController() = default;
    IDynamicBundleFlowController(const IDynamicBundleFlowController&) = default;
    IDynamicBundleFlowController& operator=(const IDynamicBundleFlowController&) = default;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
