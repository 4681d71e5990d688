#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Di/Lazy.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Board/IItemManager.h"

namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::Board {
class Item;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Items {
class IItemsAnalyticsController;
class IItemSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Items
namespace Tarnwick::Quillmoor::PlayerResources {
class INotEnoughCoinsController;
class IResourceController;
}  // namespace Tarnwick::Quillmoor::PlayerResources
namespace Tarnwick::Quillmoor::Transaction {
class ITransactionEventFactory;
}
namespace Tarnwick::Quillmoor::VIP {
class IVIPController;
}

namespace Tarnwick::Quillmoor::Backpack {

struct BackpackSettings;

// The backpack: basic slots owned and bought for coins, extra slots other features grant while they run,
// storing and taking out items with their whole state, and the screen. Items beyond the capacity when
// extra slots go away move to the gift box.
class BackpackController final : public IBackpackController,
                                 public Platform::Di::IInitializable,
                                 public std::enable_shared_from_this<BackpackController> {
public:
    using Inject = Platform::Di::Inject<
        GameSave::IGameSaveController, Platform::Di::Optional<Items::IItemsAnalyticsController>,
        BackpackSettings, Platform::Di::Optional<PlayerResources::INotEnoughCoinsController>,
        Platform::Di::Optional<Transaction::ITransactionEventFactory>,
        Platform::Di::Optional<PlayerResources::IResourceController>,
        Platform::Di::Optional<Tarnwick::UI::IUIRootController>,
        Platform::Di::Optional<Items::IItemSettingsAggregate>,
        Platform::Di::Optional<Audio::IAudioController>, Platform::Di::Optional<VIP::IVIPController>,
        Platform::Di::Lazy<Board::IItemManager>>;
    using Interfaces = Platform::Di::Interfaces<IBackpackController, Platform::Di::IInitializable>;

    BackpackController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                       std::shared_ptr<Items::IItemsAnalyticsController> itemsAnalyticsController,
                       std::shared_ptr<BackpackSettings> backpackSettings,
                       std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController,
                       std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
                       std::shared_ptr<PlayerResources::IResourceController> resourceController,
                       std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                       std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                       std::shared_ptr<Audio::IAudioController> audioController,
                       std::shared_ptr<VIP::IVIPController> vipController,
                       Platform::Di::Lazy<Board::IItemManager> itemManager = {});

    // Drops the free places, then moves what no longer fits to the gift box, unless the VIP pass runs
    // (its slots come back once it registers them).
    void Initialize() override;

    [[nodiscard]] bool IsOpen() const override { return isOpen_; }
    [[nodiscard]] bool HasRoom() const override;
    [[nodiscard]] bool TryToRemoveItemFromBackpack(const Record& target) override;
    [[nodiscard]] bool TryAddItemToBackpack(std::shared_ptr<Board::ItemDataVariables> itemData) override;
    [[nodiscard]] int32_t GetCurrentSlotCost() const override;
    [[nodiscard]] Platform::Async::Task<bool> RunBuySlotFlow(Platform::Async::CancellationToken ct) override;
    [[nodiscard]] std::vector<Record> GetBackpackItems() const override;
    [[nodiscard]] std::vector<BackpackTileStatus> GetBackpackSlots() const override;
    [[nodiscard]] Platform::Async::Task<> OpenBackpack(Platform::Async::CancellationToken ct) override;
    [[nodiscard]] int32_t GetAmountOfUnlockableBasicSlots() const override;
    [[nodiscard]] std::unique_ptr<Platform::IDisposable> RegisterBackpackSlotsIncrement(
        int32_t amount, BackpackTileStatus backpackTileStatus) override;

    // The price of growing from `index` to `index` + 1 basic slots; never below 0.
    [[nodiscard]] int32_t GetSlotCost(int32_t index) const;
    // Basic slots plus every extra slot granted.
    [[nodiscard]] int32_t GetBackpackSize() const;
    // The basic slots owned; 0 without a backpack (logged).
    [[nodiscard]] int32_t GetAmountOfDefaultSlots() const;
    // The record (its state unchanged) onto the empty cell of the board shown nearest the point 15 units
    // below the origin; false, with nothing changed, when that board is full or the definition is gone.
    [[nodiscard]] bool TryToAddRemovedItemToBoard(std::shared_ptr<Board::ItemDataVariables> target);
    void HandleIncrementHandleRemoved();
    // The stored items beyond the capacity go to the gift box as ids, the last one first.
    void MoveLeftoverItemsToGiftHolder();

private:
    friend class BackpackSlotsIncrementHandle;
    // Where a taken-out record goes and what it is; no cell when it cannot go.
    struct Placement {
        Board::Item* cell = nullptr;
        std::shared_ptr<const Gameplay::Data::ItemData> definition;
    };
    [[nodiscard]] Placement FindPlacement(const Board::ItemDataVariables& target) const;
    void Place(std::shared_ptr<Board::ItemDataVariables> target, const Placement& placement) const;
    void ReleaseIncrement(int32_t amount, BackpackTileStatus backpackTileStatus);

    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Items::IItemsAnalyticsController> itemsAnalyticsController_;
    std::shared_ptr<BackpackSettings> backpackSettings_;
    std::shared_ptr<PlayerResources::INotEnoughCoinsController> notEnoughCoinsController_;
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory_;
    std::shared_ptr<PlayerResources::IResourceController> resourceController_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    std::shared_ptr<Audio::IAudioController> audioController_;
    std::shared_ptr<VIP::IVIPController> vipController_;
    // The board is a scene object, bound after this controller is built.
    Platform::Di::Lazy<Board::IItemManager> itemManager_;
    // In the order each status was first registered.
    std::vector<std::pair<BackpackTileStatus, int32_t>> backpackSlotsIncrementHandles_;
    bool isOpen_ = false;
};

}  // namespace Tarnwick::Quillmoor::Backpack
