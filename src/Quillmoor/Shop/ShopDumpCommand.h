#pragma once

#include <memory>
#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::IAP {
class IAPController;
}

namespace Tarnwick::Quillmoor::Shop {

class IShopSectionsController;
class ShopAggregate;
class ShopModel;

// The automation command "dump-shop [FILE]": {"configs": the active section configs in table order, each
// with its catalogue at the player's level and the units the section would be made of now; "live": the
// sections of the live shop in display order with their refresh and expiry times (ticks) and units;
// "lastFlashSaleResetTime": the saved last rebuild (ticks); "products": the store's products with their
// price text, ISO currency code and price}.
class ShopDumpCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<IShopSectionsController, ShopAggregate, ShopModel, IAP::IAPController,
                                        GameSave::IGameSaveController>;

    static constexpr const char* CommandName = "dump-shop";

    ShopDumpCommand(std::shared_ptr<IShopSectionsController> sections, std::shared_ptr<ShopAggregate> shop,
                    std::shared_ptr<ShopModel> model, std::shared_ptr<IAP::IAPController> store,
                    std::shared_ptr<GameSave::IGameSaveController> saves);
    ~ShopDumpCommand() override;
    ShopDumpCommand(const ShopDumpCommand&) = delete;
    ShopDumpCommand& operator=(const ShopDumpCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string ToJson() const;

private:
    std::shared_ptr<IShopSectionsController> sections_;
    std::shared_ptr<ShopAggregate> shop_;
    std::shared_ptr<ShopModel> model_;
    std::shared_ptr<IAP::IAPController> store_;
    std::shared_ptr<GameSave::IGameSaveController> saves_;
    Platform::Subscription registration_;
};

}  // namespace Tarnwick::Quillmoor::Shop
