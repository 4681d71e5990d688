#pragma once

#include <memory>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class NativePlayerRewardManager;
}

namespace Tarnwick::Quillmoor::Shop {

class ShopAggregate;

// The automation command "show-shop-popup confirm UNIT | ad-failed": opens the purchase confirmation of the
// live unit as its product popup would (the generator and chest one for those items; title, price, whether
// the player can pay), or the ad-failed message, and returns; the screen waits for its buttons.
class ShopPopupCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<ShopAggregate, PlayerResources::NativePlayerRewardManager,
                                        Tarnwick::UI::IUIRootController, Items::IItemSettingsAggregate>;

    static constexpr const char* CommandName = "show-shop-popup";

    ShopPopupCommand(std::shared_ptr<ShopAggregate> shop,
                     std::shared_ptr<PlayerResources::NativePlayerRewardManager> rewards,
                     std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots,
                     std::shared_ptr<Items::IItemSettingsAggregate> items);
    ~ShopPopupCommand() override;
    ShopPopupCommand(const ShopPopupCommand&) = delete;
    ShopPopupCommand& operator=(const ShopPopupCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<ShopAggregate> shop_;
    std::shared_ptr<PlayerResources::NativePlayerRewardManager> rewards_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots_;
    std::shared_ptr<Items::IItemSettingsAggregate> items_;
    Platform::Async::CancellationTokenSource lifetime_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Shop
