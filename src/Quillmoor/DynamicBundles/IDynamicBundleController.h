#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Quillmoor/DynamicBundles/DynamicBundleDataConfig.h"
#include "Quillmoor/DynamicBundles/DynamicBundlePurchaseResult.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

class BundleBoughtEventArgs;
class BundleExpiredEventArgs;
class BundleStartedEventArgs;
class IDynamicBundle;

// The limited-time offers the live-ops service lists. No timers: the saved state is brought up to date
// whenever the active bundles are asked for.
class IDynamicBundleController {
public:
    using StartedEvent = Platform::Event<const BundleStartedEventArgs&>;
    using ExpiredEvent = Platform::Event<const BundleExpiredEventArgs&>;
    using BoughtEvent = Platform::Event<const BundleBoughtEventArgs&>;

    virtual ~IDynamicBundleController() = default;

    // Subscribing returns the subscription; disposing it unsubscribes.
    [[nodiscard]] virtual StartedEvent& BundleStarted() = 0;
    [[nodiscard]] virtual ExpiredEvent& BundleExpired() = 0;
    [[nodiscard]] virtual BoughtEvent& BundleBought() = 0;

    // Once per game context, after the shop: reads the listed ids when the player's level allows.
    virtual void Initialize() = 0;
    // Buys the bundle's shop unit through the shop; the shop grants the contents.
    [[nodiscard]] virtual Platform::Async::Task<DynamicBundlePurchaseResult> Buy(
        std::shared_ptr<const IDynamicBundle> bundle, Platform::Async::CancellationToken ct) = 0;
    // Expires and starts what is due, then the offers running now, lowest tier first.
    [[nodiscard]] virtual std::vector<std::shared_ptr<const IDynamicBundle>> GetActiveBundles() = 0;
    // The first definition of that identifier; no side effect.
    [[nodiscard]] virtual Tarnwick::Common::Option<DynamicBundleDataConfig> GetBundleConfig(
        std::string_view id) const = 0;
    // An active offer (after the update) neither bought nor seen.
    [[nodiscard]] virtual bool HasUnseenBundles() = 0;
    virtual void MarkBundlesAsSeen() = 0;

protected:
    IDynamicBundleController() = default;
    IDynamicBundleController(const IDynamicBundleController&) = default;
    IDynamicBundleController& operator=(const IDynamicBundleController&) = default;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
