/*
 * Registers the shop's objects, signals, console-style commands and screen templates with a
 * dependency container. InstallBindings records how each object is made; the helper functions
 * above it run later, when a container request reaches them, and pull their own dependencies out
 * of that same container. Config tables feed the sections controller, the category filter and the
 * shop controller, while the aggregate, model and shop controller are single objects shared by the
 * purchase flow and the signal handlers. LateBindSignals is a separate second step, because it
 * resolves the signal bus at once and so needs a container that can already serve it.
 */
#include "Quillmoor/Shop/ShopInstaller.h"

#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/Bundle/IBundleController.h"
#include "Quillmoor/Bundle/IBundleControllerReadOnly.h"
#include "Quillmoor/Cheats/CheatPanelInstaller.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/IAP/IAPProductAggregate.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigFactory.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/PlayerLoop/Signals/ApplicationFocusGained.h"
#include "Quillmoor/PlayerResources/INotEnoughCoinsController.h"
#include "Quillmoor/PlayerResources/Rewards/NativePlayerRewardManager.h"
#include "Quillmoor/Shop/NotEnoughCoinsInstaller.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopAnalyticsController.h"
#include "Quillmoor/Shop/ShopBuyCommand.h"
#include "Quillmoor/Shop/ShopCatalogConfig.h"
#include "Quillmoor/Shop/ShopClosedSignal.h"
#include "Quillmoor/Shop/ShopConfig.h"
#include "Quillmoor/Shop/ShopContentProviderController.h"
#include "Quillmoor/Shop/ShopController.h"
#include "Quillmoor/Shop/ShopDefinitionFactory.h"
#include "Quillmoor/Shop/ShopDumpCommand.h"
#include "Quillmoor/Shop/ShopFlowCommands.h"
#include "Quillmoor/Shop/ShopFlowController.h"
#include "Quillmoor/Shop/ShopFocusCategorySignal.h"
#include "Quillmoor/Shop/ShopModel.h"
#include "Quillmoor/Shop/ShopPopupCommand.h"
#include "Quillmoor/Shop/ShopSectionCategoryFilter.h"
#include "Quillmoor/Shop/ShopSectionConfig.h"
#include "Quillmoor/Shop/ShopSectionsController.h"
#include "Quillmoor/Shop/UI/OutOfResourcesUIRoot.h"
#include "Quillmoor/Shop/UI/ShopAdFailedUIRoot.h"
#include "Quillmoor/Shop/UI/ShopCollectPurchaseUIRoot.h"
#include "Quillmoor/Shop/UI/ShopPurchaseCreatorUIRoot.h"
#include "Quillmoor/Shop/UI/ShopPurchaseFailedUIRoot.h"
#include "Quillmoor/Shop/UI/ShopPurchaseUIRoot.h"
#include "Quillmoor/Shop/UI/ShopUIRoot.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UserWise/IUserWiseController.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Platform::Di::Container;
using Platform::Di::InjectContext;

// These names are the keys handed to the config factory. A table that cannot be found under its
// key does not stop the shop: the bindings below turn it into an empty Option or a config without
// rows.
constexpr const char* kShopDataTable = "ShopData";
constexpr const char* kSectionTable = "ShopSectionConfig";
constexpr const char* kCatalogTable = "ShopCatalogConfig";

// Looked up through the request rather than captured at install time, so the config factory need
// not be resolvable while the bindings are still being recorded.
std::shared_ptr<OnlinePlay::ConfigFactory> Factory(const InjectContext& request) {
    return request.container->Resolve<OnlinePlay::ConfigFactory>();
}

// A table's readable rows seen through their interface; none when the table is absent.
template <class TInterface, class TRow>
void BindTable(Container& container, std::string table) {
    using Table = Tarnwick::Common::Option<std::vector<std::shared_ptr<const TInterface>>>;
    container.Bind<Table>()
        .FromMethod([table = std::move(table)](const InjectContext& request) {
            // Map touches a table that is present. An absent table therefore stays an empty
            // Option, while a present table with no readable rows becomes an Option holding an
            // empty vector, and consumers can tell the two apart.
            return Factory(request)->template TryCreateConfigListSkippingBadRows<TRow>(table).Map(
                [](const std::vector<TRow>& rows) {
                    std::vector<std::shared_ptr<const TInterface>> views;
                    views.reserve(rows.size());
                    // Each row is copied into its own shared object, because the vector passed in
                    // is borrowed and the views must outlive it. Three readable rows give three
                    // independent pointers in the same order.
                    for (const auto& row : rows) {
                        views.push_back(std::make_shared<const TRow>(row));
                    }
                    return views;
                });
        })
        .AsSingle();
}

std::shared_ptr<ShopAggregate> MakeAggregate(const InjectContext& request) {
    Container& c = *request.container;
    // The arguments are positional, so their order has to follow the constructor-side struct
    // exactly. The bundle views are optional and asked for with TryResolve; a missing ad table is
    // replaced by a default-built one, so the aggregate gets a table either way.
    return std::make_shared<ShopAggregate>(ShopAggregate::Dependencies{
        c.Resolve<Items::IItemAggregate>(), c.Resolve<IAP::IAPProductAggregate>(), c.Resolve<ShopModel>(),
        c.Resolve<Items::IItemSettingsAggregate>(), c.TryResolve<Bundle::IBundleControllerReadOnly>(),
        c.Resolve<Localization::LocalizationAggregate>(), c.Resolve<GameSave::IGameSaveController>(),
        c.Resolve<Time::ITimeController>(), c.Resolve<IAP::IAPController>(),
        c.TryResolve<Advertisement::AdConfigTable>() ? *c.Resolve<Advertisement::AdConfigTable>()
                                                     : Advertisement::AdConfigTable(),
        c.Resolve<IShopConfig>()});
}

std::shared_ptr<ShopController> MakeController(const InjectContext& request) {
    Container& c = *request.container;
    // The aggregate and model resolved here are the same single objects the rest of the shop uses.
    // The sections controller is a dependency of this one, so its own binding must not ask for
    // ShopController, or resolving either would never end.
    return std::make_shared<ShopController>(ShopController::Dependencies{
        c.Resolve<ShopAggregate>(), c.Resolve<ShopModel>(), c.Resolve<IAP::IAPController>(),
        c.Resolve<ShopDefinitionFactory>(), c.Resolve<Items::IItemAggregate>(),
        c.Resolve<GameSave::IGameSaveController>(), c.Resolve<Time::ITimeController>(),
        c.Resolve<Gameplay::Ads::IAdLimitController>(), *c.Resolve<ShopSectionTable>(),
        *c.Resolve<ShopCatalogTable>(), c.Resolve<IShopConfig>(), c.Resolve<IShopSectionsController>()});
}

std::shared_ptr<IShopFlowController> MakeFlow(const InjectContext& request) {
    Container& c = *request.container;
    // Services fetched with TryResolve may be missing and the flow has to cope without them; those
    // fetched with Resolve are required. The designated names must stay in the struct's
    // declaration order. shared_from_this also demands that the container itself is owned by a
    // shared_ptr.
    return std::make_shared<ShopFlowController>(ShopFlowController::Services{
        .analytics = c.Resolve<IShopAnalyticsController>(),
        .bundles = c.TryResolve<Bundle::IBundleController>(),
        .dynamicBundles = c.TryResolve<DynamicBundles::IDynamicBundleController>(),
        .shopController = c.Resolve<ShopController>(),
        .shop = c.Resolve<ShopAggregate>(),
        .saves = c.Resolve<GameSave::IGameSaveController>(),
        .uiRoots = c.Resolve<Tarnwick::UI::IUIRootController>(),
        .time = c.Resolve<Time::ITimeController>(),
        .uiBlocks = c.TryResolve<UIBlock::IUIBlockController>(),
        .signalBus = c.Resolve<Platform::Di::SignalBus>(),
        .container = c.shared_from_this(),
        .itemSettings = c.Resolve<Items::IItemSettingsAggregate>(),
        .haptics = c.TryResolve<Haptics::IHapticsController>(),
        .audio = c.TryResolve<Audio::IAudioController>(),
        .ads = c.TryResolve<Advertisement::IAdvertisementController>(),
        .notEnoughCoins = c.Resolve<PlayerResources::INotEnoughCoinsController>(),
        .sectionFilter = c.Resolve<IShopSectionCategoryFilter>(),
        .bundleViews = c.TryResolve<Bundle::IBundleControllerReadOnly>(),
    });
}

}  // namespace

void ShopInstaller::InstallBindings(Container& container) {
    // One object answers to all three types, so purchase history read through the interface comes
    // from the same controller that handles the purchases. The methods bound further down can be
    // named here before they are registered, since MakeController runs on a later resolve.
    container.Bind<ShopController, IShopController, IShopPurchaseHistory>()
        .FromMethod(&MakeController)
        .AsSingle();
    container.Bind<ShopAggregate>().FromMethod(&MakeAggregate).AsSingle();
    container.Bind<ShopDefinitionFactory>().AsSingle();
    container.Bind<ShopModel>().AsSingle();
    // The definition comes from the bound factory and is then kept, so later requests for this
    // type share one result.
    container.Bind<ShopDefinition>()
        .FromMethod([](const InjectContext& request) {
            return request.container->Resolve<ShopDefinitionFactory>()->CreateShopDefinition();
        })
        .AsSingle();
    BindTable<IShopSectionConfig, ShopSectionConfig>(container, kSectionTable);
    BindTable<IShopCatalogConfig, ShopCatalogConfig>(container, kCatalogTable);
    // An absent table falls back to an empty list, so IShopConfig can still be resolved and simply
    // has no rows.
    container.Bind<IShopConfig>()
        .FromMethod([](const InjectContext& request) {
            return std::make_shared<ShopConfig>(
                Factory(request)->TryCreateConfigListSkippingBadRows<ShopData>(kShopDataTable).GetOrElse({}));
        })
        .AsSingle();
    container.Bind<IShopFlowController>().FromMethod(&MakeFlow).AsSingle();
    container.BindInterfacesTo<ShopAnalyticsController>().AsSingle();
    container.BindInterfacesTo<ShopContentProviderController>().AsSingle();
    // FromResolve routes the signal to the container's own ShopController, the one MakeController
    // built, instead of to a separate handler object.
    container.BindSignal<PlayerLevel::PlayerLevelUpSignal>()
        .ToMethod<ShopController>(
            [](ShopController& shop, const PlayerLevel::PlayerLevelUpSignal&) { shop.OnPlayerLevelUp(); })
        .FromResolve();
    container.DeclareSignal<ShopClosedSignal>();
    container.DeclareSignal<ShopFocusCategorySignal>();
    // Built from both tables but without ShopController, which keeps the dependency running one
    // way: the shop controller asks for this object.
    container.Bind<IShopSectionsController>()
        .FromMethod([](const InjectContext& request) {
            Container& c = *request.container;
            return std::make_shared<ShopSectionsController>(
                *c.Resolve<ShopSectionTable>(), *c.Resolve<ShopCatalogTable>(),
                c.Resolve<Time::ITimeController>(), c.Resolve<PlayerLevel::IPlayerLevelAggregate>(),
                c.Resolve<ShopDefinitionFactory>(), c.Resolve<IShopConfig>());
        })
        .AsSingle();
    container.Bind<IShopSectionCategoryFilter>()
        .FromMethod([](const InjectContext& request) {
            return std::make_shared<ShopSectionCategoryFilter>(
                *request.container->Resolve<ShopSectionTable>());
        })
        .AsSingle();
    container.Install<NotEnoughCoinsInstaller>();
    // The command objects are marked NonLazy because no binding in this installer asks for them;
    // they would otherwise wait for a request.
    container.BindInterfacesTo<ShopDumpCommand>().AsSingle().NonLazy();
    container.BindInterfacesTo<ShopBuyCommand>().AsSingle().NonLazy();
    container.BindInterfacesTo<ShopPopupCommand>().AsSingle().NonLazy();
    // Template registration goes through static calls and not through the container. ShopManager
    // registers the failed-purchase template again before showing it, so repeating a registration
    // has to stay harmless.
    ShopPurchaseFailedUIRoot::RegisterTemplate();
    ShopPurchaseUIRoot::RegisterTemplate();
    ShopPurchaseCreatorUIRoot::RegisterTemplate();
    ShopAdFailedUIRoot::RegisterTemplate();
    OutOfResourcesUIRoot::RegisterTemplate();
    ShopCollectPurchaseUIRoot::RegisterTemplate();
    ShopUIRoot::RegisterTemplate();
    container.BindInterfacesTo<ShopFlowCommands>().AsSingle().NonLazy();
    // The cheat panel the shop screen shows; binds nothing without the cheats.
    container.Install<Cheats::CheatPanelInstaller>();
}

void ShopInstaller::LateBindSignals(Container& container) {
    // The handler is stored in a bus that the container serves, so it holds a weak pointer: a
    // strong one would let the subscription keep its own container alive. Each call to this method
    // adds another detached subscription, so a second call would refresh the shop twice per
    // regained focus.
    const std::weak_ptr<Container> weak = container.shared_from_this();
    // Lives as long as the context's bus: it ends when the game context goes.
    container.Resolve<Platform::Di::SignalBus>()
        ->Subscribe<PlayerLoop::Signals::ApplicationFocusGained>([weak] {
            // Once the container is gone the lock yields null and the handler does nothing. The
            // shop controller is resolved at the moment of the event, so subscribing does not
            // build it.
            if (const auto context = weak.lock()) {
                context->Resolve<ShopController>()->OnApplicationFocusGained();
            }
        })
        .Detach();
}

}  // namespace Tarnwick::Quillmoor::Shop
