#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/Event.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Shop/IShopFlowController.h"

namespace Platform::Di {
class Container;
class SignalBus;
}  // namespace Platform::Di
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::Advertisement {
class IAdvertisementController;
}
namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}
namespace Tarnwick::Quillmoor::Bundle {
class IBundleController;
class IBundleControllerReadOnly;
}  // namespace Tarnwick::Quillmoor::Bundle
namespace Tarnwick::Quillmoor::DynamicBundles {
class IDynamicBundleController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class INotEnoughCoinsController;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::Shop {

class IShopAnalyticsController;
class IShopSectionCategoryFilter;
class ShopAggregate;
class ShopController;

// The shop's awaited screen flows: the shop screen and the collect screen after it, a unit's product popup
// with its purchase (by coins, gems, the store or a rewarded ad), the way from a shortfall to the coin offer,
// the out-of-resources screen and the shop, and the analytics context of every open shop screen and popup.
class ShopFlowController final : public IShopFlowController {
public:
    using Interfaces = Platform::Di::Interfaces<IShopFlowController>;

    struct Services {
        std::shared_ptr<IShopAnalyticsController> analytics;
        std::shared_ptr<Bundle::IBundleController> bundles;
        std::shared_ptr<DynamicBundles::IDynamicBundleController> dynamicBundles;
        std::shared_ptr<ShopController> shopController;
        std::shared_ptr<ShopAggregate> shop;
        std::shared_ptr<GameSave::IGameSaveController> saves;
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots;
        std::shared_ptr<Time::ITimeController> time;
        std::shared_ptr<UIBlock::IUIBlockController> uiBlocks;
        std::shared_ptr<Platform::Di::SignalBus> signalBus;
        // Weak: the container owns this flow.
        std::weak_ptr<Platform::Di::Container> container;
        std::shared_ptr<Items::IItemSettingsAggregate> itemSettings;
        std::shared_ptr<Haptics::IHapticsController> haptics;
        std::shared_ptr<Audio::IAudioController> audio;
        std::shared_ptr<Advertisement::IAdvertisementController> ads;
        std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoins;
        std::shared_ptr<IShopSectionCategoryFilter> sectionFilter;
        // Not bound until the bundle offers land.
        std::shared_ptr<Bundle::IBundleControllerReadOnly> bundleViews;
    };

    static constexpr const char* ProductUIContext = "ProductUI";

    explicit ShopFlowController(Services services);

    Platform::Async::Task<> ShowShop(Tarnwick::Common::Option<std::string> targetSection,
                                     ShopNavigationSource source,
                                     Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<PlayerResources::OutOfResourcesResult> ShowOutOfResourcesFlow(
        MissingResources missing, bool onlySendShopFocusSignal,
        Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<bool> ShowProductUI(std::shared_ptr<ShopDataVariables> unit,
                                              Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<> ShowShopPurchaseCollectPopup(std::shared_ptr<ShopDataVariables> unit,
                                                         Platform::Async::CancellationToken ct) override;
    // The open flows' names, newest first, joined by "/".
    [[nodiscard]] std::string GetPurchaseContext() const override;
    [[nodiscard]] bool IsShopOpen() const override { return isShopOpen_; }
    [[nodiscard]] Platform::Event<>& ShopClosed() override { return shopClosed_; }

    // The shop section selling a resource: "Energy", "Coins", "Gems"; none for any other.
    [[nodiscard]] static Tarnwick::Common::Option<std::string> ResolveShopSectionName(
        const std::string& resourceCode);
    [[nodiscard]] static std::string SourceName(ShopNavigationSource source);

private:
    Platform::Async::Task<bool> BuyWithAd(std::shared_ptr<ShopDataVariables> unit,
                                          Platform::Async::CancellationToken ct);
    Platform::Async::Task<> ShowAdFailedPopup(Platform::Async::CancellationToken ct);
    void Push(std::string name) { navigation_.push_back(std::move(name)); }
    void Pop();

    Services s_;
    std::vector<std::string> navigation_;
    bool isShopOpen_ = false;
    Platform::Event<> shopClosed_;
};

}  // namespace Tarnwick::Quillmoor::Shop
