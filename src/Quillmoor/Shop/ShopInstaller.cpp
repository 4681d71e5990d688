#include "Quillmoor/Shop/ShopInstaller.h"

#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Quillmoor/Bundle/IBundleControllerReadOnly.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/IAP/IAPProductAggregate.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigFactory.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopCatalogConfig.h"
#include "Quillmoor/Shop/ShopConfig.h"
#include "Quillmoor/Shop/ShopContentProviderController.h"
#include "Quillmoor/Shop/ShopController.h"
#include "Quillmoor/Shop/ShopDefinitionFactory.h"
#include "Quillmoor/Shop/ShopDumpCommand.h"
#include "Quillmoor/Shop/ShopModel.h"
#include "Quillmoor/Shop/ShopSectionCategoryFilter.h"
#include "Quillmoor/Shop/ShopSectionConfig.h"
#include "Quillmoor/Shop/ShopSectionsController.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UserWise/IUserWiseController.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Platform::Di::Container;
using Platform::Di::InjectContext;

constexpr const char* kShopDataTable = "ShopData";
constexpr const char* kSectionTable = "ShopSectionConfig";
constexpr const char* kCatalogTable = "ShopCatalogConfig";

std::shared_ptr<OnlinePlay::ConfigFactory> Factory(const InjectContext& request) {
    return request.container->Resolve<OnlinePlay::ConfigFactory>();
}

// A table's readable rows seen through their interface; none when the table is absent.
template <class TInterface, class TRow>
void BindTable(Container& container, std::string table) {
    using Table = Tarnwick::Common::Option<std::vector<std::shared_ptr<const TInterface>>>;
    container.Bind<Table>()
        .FromMethod([table = std::move(table)](const InjectContext& request) {
            return Factory(request)->template TryCreateConfigListSkippingBadRows<TRow>(table).Map(
                [](const std::vector<TRow>& rows) {
                    std::vector<std::shared_ptr<const TInterface>> views;
                    views.reserve(rows.size());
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
    return std::make_shared<ShopAggregate>(ShopAggregate::Dependencies{
        c.Resolve<Items::IItemAggregate>(), c.Resolve<IAP::IAPProductAggregate>(), c.Resolve<ShopModel>(),
        c.Resolve<Items::IItemSettingsAggregate>(), c.TryResolve<Bundle::IBundleControllerReadOnly>(),
        c.Resolve<Localization::LocalizationAggregate>(), c.Resolve<GameSave::IGameSaveController>(),
        c.Resolve<Time::ITimeController>(), c.Resolve<IAP::IAPController>(),
        c.TryResolve<Advertisement::AdConfigTable>() ? *c.Resolve<Advertisement::AdConfigTable>()
                                                     : Advertisement::AdConfigTable(),
        c.Resolve<IShopConfig>()});
}

}  // namespace

void ShopInstaller::InstallBindings(Container& container) {
    // The live shop's owner; a stand-in until the shop is built and refreshed.
    container.Bind<ShopController>().AsSingle();
    container.Bind<ShopAggregate>().FromMethod(&MakeAggregate).AsSingle();
    container.Bind<ShopDefinitionFactory>().AsSingle();
    container.Bind<ShopModel>().AsSingle();
    container.Bind<ShopDefinition>()
        .FromMethod([](const InjectContext& request) {
            return request.container->Resolve<ShopDefinitionFactory>()->CreateShopDefinition();
        })
        .AsSingle();
    BindTable<IShopSectionConfig, ShopSectionConfig>(container, kSectionTable);
    BindTable<IShopCatalogConfig, ShopCatalogConfig>(container, kCatalogTable);
    container.Bind<IShopConfig>()
        .FromMethod([](const InjectContext& request) {
            return std::make_shared<ShopConfig>(
                Factory(request)->TryCreateConfigListSkippingBadRows<ShopData>(kShopDataTable).GetOrElse({}));
        })
        .AsSingle();
    container.BindInterfacesTo<ShopContentProviderController>().AsSingle();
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
    container.BindInterfacesTo<ShopDumpCommand>().AsSingle().NonLazy();
}

}  // namespace Tarnwick::Quillmoor::Shop
