/*
 * Binds one controller instance to four types at once, so whoever asks for the gain flows, the
 * upgrade handler, the initializer or the concrete class reaches the same object and its state.
 * The factory collects the constructor's dependencies from the container that made the request,
 * and the screen templates are registered in the same call.
 */
#include "Quillmoor/CreatorMaterial/CreatorMaterialInstaller.h"

#include <memory>

#include "Platform/Di/Container.h"
#include "Platform/Di/InjectContext.h"
#include "Quillmoor/CreatorMaterial/CreatorMaterialController.h"
#include "Quillmoor/CreatorMaterial/UI/CreatorMaterialUITemplates.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemDataProvider.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

void CreatorMaterialInstaller::InstallBindings(Platform::Di::Container& container) {
    container
        .Bind<ICreatorMaterialController, Gameplay::IItemUpgradeEventHandler, Platform::Di::IInitializable,
              CreatorMaterialController>()
        .FromMethod([](const Platform::Di::InjectContext& request) {
            // Taken from the request: the lambda captures nothing, so it holds no reference to the
            // `container` parameter after this method returns.
            Platform::Di::Container& c = *request.container;
            // The arguments follow the constructor's order, but C++ does not fix the order in
            // which they are evaluated, so no lookup may rely on another having run first.
            return std::make_shared<CreatorMaterialController>(
                c.TryResolveId<UI::SpriteCatalog>(UI::SpriteCatalogInstaller::ResourceSpriteCatalog),
                c.TryResolveId<Items::ItemSpriteCatalog>(UI::SpriteCatalogInstaller::ItemSpriteCatalog),
                c.TryResolve<Items::IItemDataProvider>(), c.TryResolve<Localization::LocalizationAggregate>(),
                c.Resolve<Tarnwick::UI::IUIRootController>(),
                c.TryResolve<Transaction::ITransactionController>(),
                c.TryResolve<Transaction::ITransactionEventFactory>(),
                c.Resolve<UIBlock::IUIBlockController>(), c.Resolve<GameSave::IGameSaveController>(),
                c.TryResolve<CreatorMaterialController::UpgradeReceiver>(), c.shared_from_this(),
                c.TryResolve<Items::IItemAggregate>());
        })
        .AsSingle();
    CreatorMaterialUITemplates::Register();
}

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
