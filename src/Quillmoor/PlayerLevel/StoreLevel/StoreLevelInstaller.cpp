/*
 * Registers the level-info flow as a single instance behind its interface, together with the
 * template of the screen it opens.
 */
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelInstaller.h"

#include <memory>

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelController.h"
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelFlowController.h"
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelInfoUITemplate.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel {

void StoreLevelInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<IStoreLevelFlowController>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            // shared_from_this, used below, throws std::bad_weak_ptr unless a shared_ptr owns the
            // container.
            Platform::Di::Container& c = *request.container;
            // The items controller is optional: without it the screen still opens, but a tap on a
            // reward does nothing.
            return std::make_shared<StoreLevelFlowController>(
                c.Resolve<Tarnwick::UI::IUIRootController>(), c.Resolve<IPlayerLevelController>(),
                c.Resolve<Items::IItemSettingsAggregate>(), c.TryResolve<Items::IItemsController>(),
                *c.Resolve<PlayerLevelTable>(), c.shared_from_this());
        })
        .AsSingle();
    // Runs on each install; an address already in the catalog is left alone.
    StoreLevelInfoUITemplate::Register();
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel
