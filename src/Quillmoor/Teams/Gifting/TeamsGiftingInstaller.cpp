/*
 * Registers team gifting with the dependency injection container, so its classes reach each other
 * through interfaces rather than by direct construction. One call to InstallBindings covers
 * controllers, server calls, timeline source, configuration tables and analytics, and also hooks
 * the offer renewal to the signal for completed tasks. The constructors' Inject lists name
 * interfaces from other features too, such as game save and scripted flow, which are not bound
 * here and must come from elsewhere in the container.
 */
#include "Quillmoor/Teams/Gifting/TeamsGiftingInstaller.h"

#include <memory>
#include <utility>
#include <vector>

#include "Platform/Di/Container.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Config/ContainerBindingExtensions.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskCompletedSignal.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/PlayerProfile/IPlayerProfilesController.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/PlayerResources/Rewards/IPlayerRewardManager.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowController.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/Teams/Gifting/Cheats/TeamsGiftingCheatsInstaller.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingAnalyticsController.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingAnalyticsController.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingConfig.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingController.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingFlowController.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingItemsConfig.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingScriptCommands.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingService.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingTimeSkipController.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingTimelineMessageSource.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingUITemplates.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/VisualEffects/IVisualEffectsController.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// Each class is bound as a single, so everyone who asks shares one instance; the popup flow and
// its callbacks interface therefore resolve to the same object. Only the gifting controller and
// the script commands are marked NonLazy, as nothing has to ask for them first. The task signal is
// routed to ITeamsGiftingController through the container, so that interface must be bound, and
// the result of UpdateRecommendedItems is dropped: the signal neither waits for it nor looks at
// it.
void TeamsGiftingInstaller::InstallBindings(Platform::Di::Container& container) {
    // 1. The gifting controller, with the screens it shows itself.
    container.BindInterfacesAndSelfTo<TeamsGiftingController>().AsSingle().NonLazy();
    // A static registration outside the container, unlike the bindings around it. It belongs with
    // the controller whose screens it covers.
    UI::TeamsGiftingUITemplates::Register();
    // 2. The popups the game's gifting buttons open.
    container.BindInterfacesTo<TeamsGiftingFlowController>().AsSingle();
    // 3. The request cooldown and its skips.
    container.BindInterfacesTo<TeamsGiftingTimeSkipController>().AsSingle();
    // 4. The server calls.
    container.BindInterfacesTo<TeamsGiftingService>().AsSingle();
    // 5. The feed's gifting rows, asked after the server's feed.
    container.BindInterfacesTo<TeamsGiftingTimelineMessageSource>().AsSingle();
    // 6. The gifting item table, whole; none without it.
    Config::ContainerBindingExtensions::BindEnumerableConfigWithWrapper<
        ITeamsGiftingItemConfig, TeamsGiftingItemConfig, ITeamsGiftingItemsConfig, TeamsGiftingItemsConfig>(
        container, TeamsGiftingItemConfig::TableKey, [](std::vector<TeamsGiftingItemConfig> rows) {
            // The rows arrive by value and are moved on, so the wrapper owns the whole table and
            // no second copy is made.
            return std::make_shared<TeamsGiftingItemsConfig>(std::move(rows));
        });
    // 7. The analytics.
    container.BindInterfacesTo<TeamsGiftingAnalyticsController>().AsSingle();
    // 8. The configuration: none without its table.
    Config::ContainerBindingExtensions::BindConfig<ITeamsGiftingConfig, TeamsGiftingConfig>(
        container, TeamsGiftingConfig::TableKey);
    // 9. A new offer on each completed task, in a team or not.
    container.BindSignal<Gameplay::Tasks::TaskCompletedSignal>()
        .ToMethod<ITeamsGiftingController>(
            [](ITeamsGiftingController& controller) { (void)controller.UpdateRecommendedItems(); })
        .FromResolve();
    // 10. The debug tools bind nothing; the automation commands stand in their place.
    container.BindInterfacesTo<TeamsGiftingScriptCommands>().AsSingle().NonLazy();
    // Runs another installer against the same container, so whatever it adds lands beside the
    // bindings above.
    container.Install<TeamsGiftingCheatsInstaller>();
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
