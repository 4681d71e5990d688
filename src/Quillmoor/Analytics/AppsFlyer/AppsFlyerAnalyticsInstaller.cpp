/*
 * Registers AppsFlyerAnalyticsController with the dependency container as the handler of eight
 * kinds of game event, from tutorial completion and level-ups to purchases, ad milestones,
 * retention and daily playtime. The binding itself is left to the shared BindAnalyticsHandler
 * helper.
 */
#include "Quillmoor/Analytics/AppsFlyer/AppsFlyerAnalyticsInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Services/Attribution/IAttributionSdk.h"
#include "Quillmoor/Advertisement/IAdImpressionMilestoneEvent.h"
#include "Quillmoor/Analytics/AnalyticsHandlerRegistry.h"
#include "Quillmoor/Analytics/AppsFlyer/AppsFlyerAnalyticsController.h"
#include "Quillmoor/Analytics/IDailyPlaytimeAnalyticsEvent.h"
#include "Quillmoor/Analytics/IPlayerLevelUpAnalyticsEvent.h"
#include "Quillmoor/Analytics/IRetentionAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/IDailyTaskCompletionAnalyticsEvent.h"
#include "Quillmoor/IAP/IIAPSuccessAnalyticsEvent.h"
#include "Quillmoor/Shop/IShopUIActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Analytics::AppsFlyer {

void AppsFlyerAnalyticsInstaller::InstallBindings(Platform::Di::Container& container) {
    // The handler type comes first and the event interfaces follow. An event handled by the
    // controller but left out of this list is not registered by this installer, so keep the two in
    // step.
    BindAnalyticsHandler<
        AppsFlyerAnalyticsController, Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent,
        IPlayerLevelUpAnalyticsEvent, Gameplay::Tasks::IDailyTaskCompletionAnalyticsEvent,
        IAP::IIAPSuccessAnalyticsEvent, Advertisement::IAdImpressionMilestoneEvent,
        Shop::IShopUIActionAnalyticsEvent, IRetentionAnalyticsEvent, IDailyPlaytimeAnalyticsEvent>(container);
}

}  // namespace Tarnwick::Quillmoor::Analytics::AppsFlyer
