#pragma once

#include <memory>
#include <string_view>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Shop/ShopPurchaseResult.h"

namespace Tarnwick::Quillmoor::Shop {

class ShopAggregate;

// The automation command "shop-buy UNIT": starts the purchase of the live unit of that id as its buy button
// would and returns; when the purchase ends its result is logged ("shop-buy UNIT: Success").
class ShopBuyCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<ShopAggregate>;

    static constexpr const char* CommandName = "shop-buy";

    explicit ShopBuyCommand(std::shared_ptr<ShopAggregate> shop);
    ~ShopBuyCommand() override;
    ShopBuyCommand(const ShopBuyCommand&) = delete;
    ShopBuyCommand& operator=(const ShopBuyCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] static std::string_view ToString(ShopPurchaseResult result);

private:
    std::shared_ptr<ShopAggregate> shop_;
    Platform::Async::CancellationTokenSource lifetime_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Shop
