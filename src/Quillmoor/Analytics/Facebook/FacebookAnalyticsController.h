/*
 * Declares the handler that reports a fixed set of game events to the social network and also
 * serves as the game's IFacebookAnalyticsController. Each event type appears as an
 * IAnalyticsHandler base and as a HandleEvent overload, and FacebookAnalyticsInstaller names the
 * same types when it binds the class. Calls from either side end in the one service held here.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Analytics/Facebook/IFacebookAnalyticsController.h"
#include "Quillmoor/Analytics/IAnalyticsHandler.h"

namespace Tarnwick::Quillmoor {
// Forward declarations are enough because the handlers take events by reference; the .cpp includes
// the full types. These two live in Quillmoor itself, not in Analytics, and are found from the
// nested namespace by ordinary lookup. Declaring them in the wrong namespace would create a
// different type.
class IRetentionAnalyticsEvent;
class IDailyPlaytimeAnalyticsEvent;
namespace Advertisement {
class IAdStartWatchAnalyticsEvent;
class IAdOnPaidAnalyticsEvent;
class IAdImpressionMilestoneEvent;
}  // namespace Advertisement
namespace Gameplay::PromptTutorial {
class ITutorialCompletedAnalyticsEvent;
}
namespace Gameplay::Tasks {
class IShipmentsUnlockedAnalyticsEvent;
}
namespace IAP {
class IIAPSuccessAnalyticsEvent;
}
namespace Shop {
class IShopUIActionAnalyticsEvent;
}
namespace Analytics {
class IPlayerLevelUpAnalyticsEvent;
}
}  // namespace Tarnwick::Quillmoor

namespace Tarnwick::Quillmoor::Analytics::Facebook {

// Held only through a shared_ptr here, so the full type is needed only where its methods are
// called.
class FacebookAnalyticsService;

// The social network's app events: milestones of progress, ads, purchases, the shop's opening, retention
// and daily play time.
class FacebookAnalyticsController final
    : public IFacebookAnalyticsController,
      public IAnalyticsHandler<Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent>,
      public IAnalyticsHandler<IPlayerLevelUpAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::Tasks::IShipmentsUnlockedAnalyticsEvent>,
      public IAnalyticsHandler<Advertisement::IAdStartWatchAnalyticsEvent>,
      public IAnalyticsHandler<Advertisement::IAdOnPaidAnalyticsEvent>,
      public IAnalyticsHandler<IAP::IIAPSuccessAnalyticsEvent>,
      public IAnalyticsHandler<Advertisement::IAdImpressionMilestoneEvent>,
      public IAnalyticsHandler<Shop::IShopUIActionAnalyticsEvent>,
      public IAnalyticsHandler<IRetentionAnalyticsEvent>,
      public IAnalyticsHandler<IDailyPlaytimeAnalyticsEvent> {
public:
    using Inject = Platform::Di::Inject<FacebookAnalyticsService>;

    // Public names for the rewarded ad event and its type parameter, used by the handler for
    // IAdStartWatchAnalyticsEvent.
    static constexpr const char* EVENT_NAME_AD_IMPRESSION = "AdImpression";
    static constexpr const char* EVENT_PARAM_AD_TYPE = "ad_type";

    // Throws std::invalid_argument when the service is null.
    explicit FacebookAnalyticsController(std::shared_ptr<FacebookAnalyticsService> analyticsService);

    void SetAnalyticsUserID(const std::string& userId) override;
    void SetAutoLogAppEventEnabled(bool enabled) override;

    // The overload is chosen by the event's static type. To add an event, add its
    // IAnalyticsHandler base, an overload here and its type in the installer's list.
    void HandleEvent(
        const Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const IPlayerLevelUpAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Gameplay::Tasks::IShipmentsUnlockedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Advertisement::IAdStartWatchAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Advertisement::IAdOnPaidAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const IAP::IIAPSuccessAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Advertisement::IAdImpressionMilestoneEvent& analyticsEvent) override;
    void HandleEvent(const Shop::IShopUIActionAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const IRetentionAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const IDailyPlaytimeAnalyticsEvent& analyticsEvent) override;

private:
    // Not null once the constructor has returned, and not replaced later.
    std::shared_ptr<FacebookAnalyticsService> analyticsService_;
};

}  // namespace Tarnwick::Quillmoor::Analytics::Facebook
