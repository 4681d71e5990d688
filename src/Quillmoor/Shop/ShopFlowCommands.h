#pragma once

#include <memory>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::Shop {

class IShopFlowController;
class ShopAggregate;

// The automation commands of the shop's screens, none awaited: "shop-open [SECTION]" opens the shop as the
// shop button does (at SECTION when given), "shop-product UNIT" the live unit's product popup, and
// "shop-collect UNIT" the collect screen of what UNIT gives.
class ShopFlowCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<IShopFlowController, ShopAggregate>;

    ShopFlowCommands(std::shared_ptr<IShopFlowController> flow, std::shared_ptr<ShopAggregate> shop);
    ~ShopFlowCommands() override;
    ShopFlowCommands(const ShopFlowCommands&) = delete;
    ShopFlowCommands& operator=(const ShopFlowCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<IShopFlowController> flow_;
    std::shared_ptr<ShopAggregate> shop_;
    Platform::Async::CancellationTokenSource lifetime_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Shop
