#pragma once

#include <functional>

namespace Tarnwick::Quillmoor::DynamicBundles {

// The one badge of the dynamic bundles.
class IDynamicBundleBadgeController {
public:
    virtual ~IDynamicBundleBadgeController() = default;

    // Puts the badge up with this click action, unless one is up already (it keeps its deadline and action).
    virtual void ShowBadge(std::function<void()> onClick) = 0;
    virtual void HideBadge() = 0;

protected:
    IDynamicBundleBadgeController() = default;
    IDynamicBundleBadgeController(const IDynamicBundleBadgeController&) = default;
    IDynamicBundleBadgeController& operator=(const IDynamicBundleBadgeController&) = default;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
