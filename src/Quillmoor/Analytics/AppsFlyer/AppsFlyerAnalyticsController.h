/*
 * Declares the provider that forwards selected game events to the attribution SDK. It derives from
 * one IAnalyticsHandler per event interface, and the dispatcher reaches it through those bases. To
 * support another event, add the base, the matching HandleEvent overload and the interface's
 * registration; without the last, the dispatcher finds no step for it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Analytics/IAnalyticsHandler.h"

namespace Platform::Services::Attribution {
class IAttributionSdk;
}

namespace Tarnwick::Quillmoor {
// Each forward declaration must sit in the namespace of the real type. In another namespace it
// would declare a different class, and the handler would be tied to that one.
class IRetentionAnalyticsEvent;
class IDailyPlaytimeAnalyticsEvent;
namespace Advertisement {
class IAdImpressionMilestoneEvent;
}
namespace Gameplay::PromptTutorial {
class ITutorialCompletedAnalyticsEvent;
}
namespace Gameplay::Tasks {
class IDailyTaskCompletionAnalyticsEvent;
}
namespace IAP {
class IIAPSuccessAnalyticsEvent;
}
namespace Shop {
class IShopUIActionAnalyticsEvent;
}
namespace Analytics {
// Unlike the retention and playtime events above, this one belongs to the Analytics namespace.
class IPlayerLevelUpAnalyticsEvent;
}
}  // namespace Tarnwick::Quillmoor

namespace Tarnwick::Quillmoor::Analytics::AppsFlyer {

// The attribution service's in-app events, every value as text.
class AppsFlyerAnalyticsController final
    : public IAnalyticsHandler<Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent>,
      public IAnalyticsHandler<IPlayerLevelUpAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::Tasks::IDailyTaskCompletionAnalyticsEvent>,
      public IAnalyticsHandler<IAP::IIAPSuccessAnalyticsEvent>,
      public IAnalyticsHandler<Advertisement::IAdImpressionMilestoneEvent>,
      public IAnalyticsHandler<Shop::IShopUIActionAnalyticsEvent>,
      public IAnalyticsHandler<IRetentionAnalyticsEvent>,
      public IAnalyticsHandler<IDailyPlaytimeAnalyticsEvent> {
public:
    using Inject = Platform::Di::Inject<Platform::Services::Attribution::IAttributionSdk>;

    // Throws std::invalid_argument when the SDK is null.
    explicit AppsFlyerAnalyticsController(
        std::shared_ptr<Platform::Services::Attribution::IAttributionSdk> sdk);

    // The overloads differ only in the event interface, so the static type of the argument decides
    // which one runs.
    void HandleEvent(
        const Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const IPlayerLevelUpAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Gameplay::Tasks::IDailyTaskCompletionAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const IAP::IIAPSuccessAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Advertisement::IAdImpressionMilestoneEvent& analyticsEvent) override;
    void HandleEvent(const Shop::IShopUIActionAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const IRetentionAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const IDailyPlaytimeAnalyticsEvent& analyticsEvent) override;

    // Leaving out values sends the event with an empty map, as the events whose name says
    // everything do.
    void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& values = {}) const;

private:
    std::shared_ptr<Platform::Services::Attribution::IAttributionSdk> sdk_;
};

}  // namespace Tarnwick::Quillmoor::Analytics::AppsFlyer
