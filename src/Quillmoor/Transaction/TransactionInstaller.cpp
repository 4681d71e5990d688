/*
 * Binds the transaction controller under its interfaces and the event factory under
 * ITransactionEventFactory, both as singles. The factory comes from a lambda that gathers its
 * lookups with TryResolve from the requesting container.
 */
#include "Quillmoor/Transaction/TransactionInstaller.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Bundle/IBundleControllerReadOnly.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/Gameplay/Tasks/TaskAggregate.h"
#include "Quillmoor/IAP/IAPProductAggregate.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Transaction/TransactionController.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"

namespace Tarnwick::Quillmoor::Transaction {

void TransactionInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInterfacesTo<TransactionController>().AsSingle();
    // The price and product lookups come with their features; until one is bound its rows report 0 and "".
    container.Bind<ITransactionEventFactory>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            // The container is taken from the request, not captured from InstallBindings, so the
            // lambda holds no reference to that parameter.
            auto& c = *request.container;
            // Lookups is filled by position, so the order of these calls must follow the order of
            // its fields. TryResolve is used because a lookup may be unbound.
            return std::make_shared<TransactionEventFactory>(TransactionEventFactory::Lookups{
                c.TryResolve<Items::IItemSettingsAggregate>(), c.TryResolve<Items::IItemAggregate>(),
                c.TryResolve<Shop::ShopAggregate>(), c.TryResolve<IAP::IAPProductAggregate>(),
                c.TryResolve<Gameplay::Tasks::TaskAggregate>(),
                c.TryResolve<Bundle::IBundleControllerReadOnly>(),
                c.TryResolve<DynamicBundles::IDynamicBundleController>()});
        })
        .AsSingle();
}

}  // namespace Tarnwick::Quillmoor::Transaction
