#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Di/IInitializable.h"
#include "Quillmoor/CreatorMaterial/ICreatorMaterialController.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventReceiver.h"
#include "Quillmoor/Gameplay/GameplayEvents/IItemUpgradeEventHandler.h"

namespace Platform::Di {
class Container;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::Board {
class Item;
class ItemManager;
}  // namespace Tarnwick::Quillmoor::Board
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Items {
class IItemAggregate;
class IItemDataProvider;
class ItemInfo;
class ItemSpriteCatalog;
}  // namespace Tarnwick::Quillmoor::Items
namespace Tarnwick::Quillmoor::Localization {
class LocalizationAggregate;
}
namespace Tarnwick::Quillmoor::Transaction {
class ITransactionController;
class ITransactionEventFactory;
}  // namespace Tarnwick::Quillmoor::Transaction
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalog;
}
namespace Tarnwick::Quillmoor::VisualEffects {
class IEffectSpawner;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::CreatorMaterial {

class CreatorMaterialUpgradeTutorialUIHandle;

// Everything the player sees around creator materials: where a gained material goes, storing it, the
// collection screens, the first-time collect tutorial, the upgrade tutorial and a finished upgrade.
// The board and its info bar are the main scene's, found in the container when a flow needs them.
class CreatorMaterialController final : public ICreatorMaterialController,
                                        public Gameplay::IItemUpgradeEventHandler,
                                        public Platform::Di::IInitializable,
                                        public std::enable_shared_from_this<CreatorMaterialController> {
public:
    using UpgradeReceiver = Gameplay::IGameplayEventReceiver<Gameplay::IItemUpgradeEventHandler>;
    using ItemInstance = std::shared_ptr<const Gameplay::Data::ItemData>;
    using Position = Tarnwick::Common::Option<Platform::Engine::Vector3>;

    static constexpr std::string_view CollectTutorialNode = "CreatorMaterialCollectTutorial";
    static constexpr std::string_view NameTermPrefix = "CreatorMaterial/";
    static constexpr std::string_view UpgradeReason = "Upgrade";
    // Flyers of this type are left out of the header's in-flight counts.
    static constexpr int32_t FlyerType = INT32_MIN;
    static constexpr float FlyerScale = 0.3F;
    static constexpr float HeaderCountSeconds = 0.5F;

    CreatorMaterialController(std::shared_ptr<UI::SpriteCatalog> resourceSpriteCatalog,
                              std::shared_ptr<Items::ItemSpriteCatalog> itemSpriteCatalog,
                              std::shared_ptr<Items::IItemDataProvider> itemDataProvider,
                              std::shared_ptr<Localization::LocalizationAggregate> localizationAggregate,
                              std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                              std::shared_ptr<Transaction::ITransactionController> transactionController,
                              std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
                              std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
                              std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                              std::shared_ptr<UpgradeReceiver> itemUpgradeEventReceiver,
                              std::shared_ptr<Platform::Di::Container> container,
                              std::shared_ptr<Items::IItemAggregate> itemAggregate);

    // Registers for finished upgrades.
    void Initialize() override;

    Platform::Async::Task<> OnCreatorCurrencyGained(
        std::string creatorMaterialId, int32_t amount, std::string reason,
        Platform::Async::CancellationToken ct, Position startPosition,
        Tarnwick::Common::Option<std::string> sourceItemId) override;
    Platform::Async::Task<> ShowCreatorMaterialGainedFlow(std::string creatorMaterialId, int32_t amount,
                                                          Platform::Async::CancellationToken ct,
                                                          Position startPosition) override;

    Platform::Async::Task<> Handle(Gameplay::ItemUpgradeInfo itemUpgradeInfo,
                                   Platform::Async::CancellationToken ct) override;
    // Records the spend and shows the upgrade result; then lets a waiting upgrade tutorial go on.
    Platform::Async::Task<> OnCreatorMaterialUpgraded(std::string sourceItemId, std::string upgradedItemId,
                                                      std::string itemNameTerm, bool isMaxCapacityIncreased,
                                                      bool isSpawningHigherLevelItems,
                                                      bool isRechargingFaster, int32_t resourceCost,
                                                      std::string resourceId,
                                                      Platform::Async::CancellationToken ct);

    // The board's items that exist and are neither boxed, webbed nor in a bubble, in board order.
    [[nodiscard]] std::vector<ItemInstance> GetAvailableItemsForCreatorMaterialActions() const;
    // The highest-level available creator this material upgrades; ties go to the first in board order.
    [[nodiscard]] Tarnwick::Common::Option<ItemInstance> GetTargetItemForGainedCreatorMaterial(
        const std::string& creatorMaterialId) const;
    // The same among the creators the player can afford with `currentAmount`.
    [[nodiscard]] Tarnwick::Common::Option<ItemInstance> GetTargetItemForUpgradeTutorial(
        const std::string& creatorMaterialId, int32_t currentAmount) const;
    [[nodiscard]] int32_t GetResourceAmount(const std::string& id) const;
    [[nodiscard]] bool IsCollectTutorialCompleted() const;
    [[nodiscard]] bool IsUpgradeTutorialCompleted() const;
    // Set exactly while the upgrade tutorial screen is up.
    [[nodiscard]] const std::shared_ptr<CreatorMaterialUpgradeTutorialUIHandle>& ActiveUpgradeTutorialHandle()
        const {
        return upgradeTutorialHandle_;
    }

private:
    // The gain's presentation, chosen by its target; the amount is already stored.
    Platform::Async::Task<> PresentGain(std::string creatorMaterialId, int32_t amount, int32_t initialAmount,
                                        Tarnwick::Common::Option<ItemInstance> target,
                                        Platform::Async::CancellationToken ct, Position startPosition);
    Platform::Async::Task<> ShowQuickMaterialCollection(Platform::Engine::Vector3 startPosition,
                                                        std::string creatorMaterialId, ItemInstance target,
                                                        int32_t amount, int32_t initialAmount,
                                                        Platform::Async::CancellationToken ct);
    Platform::Async::Task<> ShowFullScreenMaterialCollection(std::string creatorMaterialId,
                                                             ItemInstance target, int32_t amount,
                                                             int32_t initialAmount,
                                                             Platform::Async::CancellationToken ct);
    Platform::Async::Task<> ShowMaterialCollectionWithoutTarget(std::string creatorMaterialId, int32_t amount,
                                                                Platform::Async::CancellationToken ct);
    Platform::Async::Task<> TryShowUpgradeTutorial(std::string creatorMaterialId,
                                                   Platform::Async::CancellationToken ct);

    void Store(const std::string& creatorMaterialId, int32_t amount);
    [[nodiscard]] std::string DisplayName(const std::string& creatorMaterialId) const;
    [[nodiscard]] Tarnwick::Common::Option<ItemInstance> HighestLevelTarget(
        const std::string& creatorMaterialId, int32_t affordable) const;
    // Ends the flows with the game context, so none waits on a screen that is gone.
    [[nodiscard]] Platform::Async::CancellationToken ContextToken() const;
    [[nodiscard]] Board::ItemManager* BoardRules() const;
    [[nodiscard]] Items::ItemInfo* BoardInfoBar() const;
    // The scene's effects, bound once the main scene is built.
    [[nodiscard]] std::shared_ptr<VisualEffects::IEffectSpawner> Effects() const;
    // Selects the cell holding `target` unless it is selected already.
    void EnsureSelected(const Gameplay::Data::ItemData* target, bool deselectFirst) const;
    // The board cell holding `target`; null when none does.
    [[nodiscard]] Board::Item* CellOf(const Gameplay::Data::ItemData* target) const;
    // The cell's own instance (the board's info bar loads it), or none when no cell holds it.
    [[nodiscard]] std::shared_ptr<Gameplay::Data::ItemData> BoardInstance(
        const Gameplay::Data::ItemData* target) const;

    std::shared_ptr<UI::SpriteCatalog> resourceSpriteCatalog_;
    std::shared_ptr<Items::ItemSpriteCatalog> itemSpriteCatalog_;
    std::shared_ptr<Items::IItemDataProvider> itemDataProvider_;
    std::shared_ptr<Localization::LocalizationAggregate> localizationAggregate_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<Transaction::ITransactionController> transactionController_;
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory_;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<UpgradeReceiver> itemUpgradeEventReceiver_;
    // The container holds this controller: kept weak.
    std::weak_ptr<Platform::Di::Container> container_;
    std::shared_ptr<Items::IItemAggregate> itemAggregate_;
    std::shared_ptr<CreatorMaterialUpgradeTutorialUIHandle> upgradeTutorialHandle_;
};

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
