/*
 * Binds the social network's analytics into the container: the controller as handler of its
 * events, the controller behind its interface, and the service it sends through. The service in
 * turn needs an ISocialNetworkSdk, which the container must get from another binding.
 */
#include "Quillmoor/Analytics/Facebook/FacebookAnalyticsInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Services/SocialNetwork/ISocialNetworkSdk.h"
#include "Quillmoor/Advertisement/IAdImpressionMilestoneEvent.h"
#include "Quillmoor/Advertisement/IAdOnPaidAnalyticsEvent.h"
#include "Quillmoor/Advertisement/IAdStartWatchAnalyticsEvent.h"
#include "Quillmoor/Analytics/AnalyticsHandlerRegistry.h"
#include "Quillmoor/Analytics/Facebook/FacebookAnalyticsController.h"
#include "Quillmoor/Analytics/Facebook/FacebookAnalyticsService.h"
#include "Quillmoor/Analytics/IDailyPlaytimeAnalyticsEvent.h"
#include "Quillmoor/Analytics/IPlayerLevelUpAnalyticsEvent.h"
#include "Quillmoor/Analytics/IRetentionAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/IShipmentsUnlockedAnalyticsEvent.h"
#include "Quillmoor/IAP/IIAPSuccessAnalyticsEvent.h"
#include "Quillmoor/Shop/IShopUIActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Analytics::Facebook {

void FacebookAnalyticsInstaller::InstallBindings(Platform::Di::Container& container) {
    // The ten event types are the same as the IAnalyticsHandler bases of
    // FacebookAnalyticsController, and the two lists must be kept in step.
    BindAnalyticsHandler<
        FacebookAnalyticsController, Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent,
        IPlayerLevelUpAnalyticsEvent, Gameplay::Tasks::IShipmentsUnlockedAnalyticsEvent,
        Advertisement::IAdStartWatchAnalyticsEvent, Advertisement::IAdOnPaidAnalyticsEvent,
        IAP::IIAPSuccessAnalyticsEvent, Advertisement::IAdImpressionMilestoneEvent,
        Shop::IShopUIActionAnalyticsEvent, IRetentionAnalyticsEvent, IDailyPlaytimeAnalyticsEvent>(container);
    // Code that sets the user id or the auto-log switch asks for this interface and need not know
    // the handler class.
    container.Bind<IFacebookAnalyticsController>().To<FacebookAnalyticsController>().AsSingle();
    container.Bind<FacebookAnalyticsService>().AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Analytics::Facebook
