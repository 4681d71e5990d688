/*
 * Declares the one object that serves both bundle view interfaces, with the list of services the
 * container must inject. Two of those are optional and the main screen is lazy, so the mediator
 * can be built where the store, the sprite catalog or the scene is absent. Its getters pass that
 * absence on to callers as none or null.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Di/Lazy.h"
#include "Quillmoor/Bundle/UI/IBundleAdvertisementUIMediator.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/IInfoManager.h"

namespace Tarnwick::Quillmoor::IAP {
// Declared only: the header holds shared pointers to these classes, so users of the mediator need
// not include the shop, store and item headers.
class IAPController;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::Shop {
class ShopAggregate;
}

namespace Tarnwick::Quillmoor::Bundle {

// Answers the bundle views from the shop and the item definitions.
class BundleAdvertisementUIMediator final : public IBundleAdvertisementUIMediator {
public:
    using ResourceCatalog =
        Platform::Di::Id<UI::SpriteCatalogInstaller::ResourceSpriteCatalog, UI::SpriteCatalog>;
    using Interfaces = Platform::Di::Interfaces<IBundleAdvertisementUIMediator, IBundleViewMediator>;
    using Inject =
        Platform::Di::Inject<Items::IItemSettingsAggregate, Shop::ShopAggregate,
                             Platform::Di::Optional<IAP::IAPController>,
                             Platform::Di::Optional<ResourceCatalog>, Platform::Di::Lazy<UI::IInfoManager>>;

    // The main screen is looked up on use: the mediator may be built before the scene.
    BundleAdvertisementUIMediator(std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                                  std::shared_ptr<Shop::ShopAggregate> shopAggregate,
                                  std::shared_ptr<IAP::IAPController> store,
                                  std::shared_ptr<UI::SpriteCatalog> resourceCatalog,
                                  Platform::Di::Lazy<UI::IInfoManager> mainScreen = {});

    // None means there is no price to show: no shop, or no unit for the bundle although the
    // products were fetched.
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetBundleLocalizedCost(
        const IBundleDataConfig& bundleConfig) const override;
    // Null when the item is unknown, so check before use.
    [[nodiscard]] std::shared_ptr<const Gameplay::Data::ItemData> GetItemConfig(
        std::string_view itemIdentifier) const override;
    // The catalog is an optional dependency, so this can be null.
    [[nodiscard]] std::shared_ptr<UI::SpriteCatalog> GetResourceCatalog() const override {
        return resourceCatalog_;
    }
    // Asks the lazy reference on each call and keeps no copy here, so an early call does not fix
    // the answer for later ones.
    [[nodiscard]] std::shared_ptr<UI::IInfoManager> GetMainScreen() const override {
        return mainScreen_.TryValue();
    }

private:
    // The .cpp tests this and the shop for null although the injection list does not mark them
    // optional.
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate;
    std::shared_ptr<Shop::ShopAggregate> shopAggregate;
    // Optional: null where no store is bound. It is asked only whether the products have arrived;
    // the price itself comes from the shop.
    std::shared_ptr<IAP::IAPController> store_;
    std::shared_ptr<UI::SpriteCatalog> resourceCatalog_;
    // The constructor's default argument leaves this empty, for callers that build the mediator
    // without a main screen.
    Platform::Di::Lazy<UI::IInfoManager> mainScreen_;
};

}  // namespace Tarnwick::Quillmoor::Bundle
