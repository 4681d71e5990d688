#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Color.h"
#include "Quillmoor/Advertisement/AdPlacementsConstants.h"
#include "Quillmoor/Advertisement/IAdConfig.h"
#include "Quillmoor/Advertisement/IAdvertisementAggregate.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Advertisement/IGlobalAdConfig.h"
#include "Quillmoor/Backpack/IBackpackController.h"
#include "Quillmoor/Backpack/IBackpackTutorialController.h"
#include "Quillmoor/Board/BoardSaveService.h"
#include "Quillmoor/Board/BoardServices.h"
#include "Quillmoor/Board/BubblePopType.h"
#include "Quillmoor/Board/BubbleReason.h"
#include "Quillmoor/Board/GiftBoxService.h"
#include "Quillmoor/Board/IBubbleAnalyticsController.h"
#include "Quillmoor/Board/IBubbleConfig.h"
#include "Quillmoor/Board/IBubbleController.h"
#include "Quillmoor/Board/IGameBoardSettings.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Board/IRandomBubbleSpawnAlgorithm.h"
#include "Quillmoor/Board/MergeRules.h"
#include "Quillmoor/Board/SelectedItemActionType.h"
#include "Quillmoor/Board/SpeedUpService.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Data/IItemsConfig.h"
#include "Quillmoor/Gameplay/GameplayEvents/IGameplayEventSender.h"
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorial.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialController.h"
#include "Quillmoor/Gameplay/SoundDefinitions.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/Items/IItemAggregate.h"
#include "Quillmoor/Items/IItemDataProvider.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemAggregateProxy.h"
#include "Quillmoor/Items/ViewDataProxy.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectAggregate.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectController.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Core/IUIAnalyticsController.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/VisualEffects/IEffectSpawner.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Tarnwick::Quillmoor::Gameplay::Data {
class DuplicatorAttribute;
class TimeSkipAttribute;
class WildCardAttribute;
}  // namespace Tarnwick::Quillmoor::Gameplay::Data
// Its header brings a namespace named Common into Quillmoor; only the injecting places include it.
namespace Tarnwick::Quillmoor::Gameplay::Settings {
class GlobalGameConfig;
}
namespace Tarnwick::Quillmoor::GameSave {
class IReadOnlyBoardSave;
class IReadOnlyGiftBoxSave;
class IReadOnlyPlayerSave;
}  // namespace Tarnwick::Quillmoor::GameSave
namespace Tarnwick::Quillmoor::Gifts {
class GiftHolderPresenter;
}
namespace Tarnwick::Quillmoor::Items {
class IItemDiscoverySaveReadonly;
class SelectorPresenter;
}  // namespace Tarnwick::Quillmoor::Items
namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemsConfig;
}
namespace Tarnwick::Quillmoor::PlayerResources {
class UnlimitedEnergyEffectAggregate;
}  // namespace Tarnwick::Quillmoor::PlayerResources

namespace Tarnwick::Quillmoor::Board {

class BoardPosition;
class BoardsCollectionView;
class ContentGenerator;
class GameBoardVisualConfig;
class Item;

// The board rules object of the scene: selection, placing, moving, spawning searches, drops and the
// board queries of both boards. Every change the player can see ends in one whole-board save.
class ItemManager : public Platform::Engine::Component,
                    public IItemManager,
                    public Items::IItemAggregate,
                    public Items::IItemDataProvider {
public:
    using ItemDataPtr = std::shared_ptr<Gameplay::Data::ItemData>;
    using AttributePtr = Items::IItemAggregate::AttributePtr;

    // What the container binds for the "BubbleConfig" row and the "AdConfig" rows.
    using BubbleConfigRow = Tarnwick::Common::Option<std::shared_ptr<const IBubbleConfig>>;
    using AdConfigRows =
        Tarnwick::Common::Option<std::vector<std::shared_ptr<const Advertisement::IAdConfig>>>;
    // The rewarded ad that pops a bubble.
    static constexpr const char* BubbleAdPlacement = Advertisement::AdPlacementsConstants::PopBubble.data();

    using Items::IItemAggregate::ContainsAttribute;
    using Items::IItemAggregate::GetAttribute;

    static ItemManager* instance;

    BoardsCollectionView* Boards = nullptr;
    // The selection frame; its SelectorPresenter draws the frame.
    Platform::Engine::GameObject* selector = nullptr;
    Platform::Ui::Color cloudColor = Platform::Ui::Color::White();

    Item* selected = nullptr;
    // The cells the merge hint highlights.
    std::vector<Item*> matchableItems;
    // Unscaled seconds since the last board change.
    float lastBoardChangeTime = 0.0F;
    bool StairVisualHandled = false;
    SelectedItemActionType previousSelection = SelectedItemActionType::None;
    // The cell of the last sale that can still be undone, and what was sold.
    Item* lastSoldItem = nullptr;
    std::shared_ptr<Gameplay::Data::ItemData> LastSoldItemData;

    Platform::Event<> BoardStateChanged;
    // Every requirement check mark of the task cards is to be turned off; the cards listen.
    Platform::Event<> CheckMarksCleared;
    // (creator, spawned)
    Platform::Event<Item*, Item*> ItemSpawned;
    // (source, target)
    Platform::Event<Item*, Item*> ItemsMerged;

    // IItemManager
    [[nodiscard]] BoardsCollectionView* BoardsView() const override { return Boards; }
    [[nodiscard]] Platform::Engine::GameObject* Selector() const override { return selector; }
    [[nodiscard]] Item* SelectedItem() const override { return selected; }
    Platform::Event<>& BoardStateChangedEvent() override { return BoardStateChanged; }
    Platform::Event<>& CheckMarksClearedEvent() override { return CheckMarksCleared; }
    Platform::Event<Item*, Item*>& ItemSpawnedEvent() override { return ItemSpawned; }
    Platform::Event<Item*, Item*>& ItemsMergedEvent() override { return ItemsMerged; }
    [[nodiscard]] ItemDataPtr SoldItemData() const override { return LastSoldItemData; }

    // Stores the collaborators and runs PostSetup.
    void SetupWith(BoardServices services);
    // The game context's set-up: the catalogue, lookups, proxies, level and the board's neighbours from the
    // container; the cells spend through the scene's resource object.
    void Setup(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
               std::shared_ptr<Gameplay::Data::IItemsConfig> itemsConfig,
               std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
               std::shared_ptr<Items::IItemsController> itemsController,
               std::shared_ptr<IGameBoardSettings> gameBoardSettings,
               std::shared_ptr<Items::ViewDataProxy> viewDataProxy,
               std::shared_ptr<Items::ItemAggregateProxy> itemAggregateProxy,
               std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
               std::shared_ptr<PlayerResources::UnlimitedEnergyEffectAggregate> unlimitedEnergy,
               std::shared_ptr<PlayerResources::UnlimitedEnergyEffectController> unlimitedEnergyController,
               std::shared_ptr<Gameplay::IGameplayEventSender> gameplayEventSender,
               std::shared_ptr<Platform::Di::SignalBus> signalBus,
               std::shared_ptr<Haptics::IHapticsController> hapticsController,
               std::shared_ptr<IBubbleController> bubbleController,
               std::shared_ptr<Gameplay::PromptTutorial::ITutorialController> tutorialController,
               std::shared_ptr<Backpack::IBackpackController> backpackController,
               std::shared_ptr<Backpack::IBackpackTutorialController> backpackTutorialController,
               std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
               std::shared_ptr<Transaction::ITransactionController> transactionController,
               std::shared_ptr<UI::IUIAnalyticsController> uiAnalyticsController,
               std::shared_ptr<IRandomBubbleSpawnAlgorithm> randomBubbleSpawnAlgorithm,
               std::shared_ptr<IBubbleAnalyticsController> bubbleAnalyticsController,
               std::shared_ptr<const BubbleConfigRow> bubbleConfig,
               std::shared_ptr<const Gameplay::Settings::GlobalGameConfig> globalGameConfig,
               std::shared_ptr<Advertisement::IAdvertisementController> advertisementController,
               std::shared_ptr<const AdConfigRows> adConfigs,
               std::shared_ptr<const Advertisement::IGlobalAdConfig> globalAdConfig,
               std::shared_ptr<Time::ITimeProvider> timeProvider,
               std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
               std::shared_ptr<Tarnwick::Quillmoor::Common::PlayerStateAggregate> playerStateAggregate,
               std::shared_ptr<Conversation::IDialogue> dialogue = nullptr,
               std::shared_ptr<VisualEffects::IEffectSpawner> effects = nullptr,
               std::shared_ptr<PlayerResources::IResourceManager> resourceManager = nullptr,
               std::shared_ptr<const Advertisement::IAdvertisementAggregate> advertisementAggregate = nullptr,
               std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager = nullptr,
               std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial = nullptr,
               std::shared_ptr<UI::IInfoManager> infoManager = nullptr);
    // Every service is optional so a context still missing one starts; what needs it then does nothing.
    using InjectMethod = Platform::Di::InjectMethod<
        &ItemManager::Setup, Platform::Di::Optional<GameSave::IGameSaveController>,
        Platform::Di::Optional<Gameplay::Data::IItemsConfig>,
        Platform::Di::Optional<Items::IItemSettingsAggregate>,
        Platform::Di::Optional<Items::IItemsController>, Platform::Di::Optional<IGameBoardSettings>,
        Platform::Di::Optional<Items::ViewDataProxy>, Platform::Di::Optional<Items::ItemAggregateProxy>,
        Platform::Di::Optional<PlayerLevel::IPlayerLevelAggregate>,
        Platform::Di::Optional<PlayerResources::UnlimitedEnergyEffectAggregate>,
        Platform::Di::Optional<PlayerResources::UnlimitedEnergyEffectController>,
        Platform::Di::Optional<Gameplay::IGameplayEventSender>,
        Platform::Di::Optional<Platform::Di::SignalBus>, Platform::Di::Optional<Haptics::IHapticsController>,
        Platform::Di::Optional<IBubbleController>,
        Platform::Di::Optional<Gameplay::PromptTutorial::ITutorialController>,
        Platform::Di::Optional<Backpack::IBackpackController>,
        Platform::Di::Optional<Backpack::IBackpackTutorialController>,
        Platform::Di::Optional<Transaction::ITransactionEventFactory>,
        Platform::Di::Optional<Transaction::ITransactionController>,
        Platform::Di::Optional<UI::IUIAnalyticsController>,
        Platform::Di::Optional<IRandomBubbleSpawnAlgorithm>,
        Platform::Di::Optional<IBubbleAnalyticsController>, Platform::Di::Optional<BubbleConfigRow>,
        Platform::Di::Optional<Gameplay::Settings::GlobalGameConfig>,
        Platform::Di::Optional<Advertisement::IAdvertisementController>, Platform::Di::Optional<AdConfigRows>,
        Platform::Di::Optional<Advertisement::IGlobalAdConfig>, Platform::Di::Optional<Time::ITimeProvider>,
        Platform::Di::Optional<UIBlock::IUIBlockController>,
        Platform::Di::Optional<Tarnwick::Quillmoor::Common::PlayerStateAggregate>,
        Platform::Di::Optional<Conversation::IDialogue>,
        Platform::Di::Optional<VisualEffects::IEffectSpawner>,
        Platform::Di::Optional<PlayerResources::IResourceManager>,
        Platform::Di::Optional<Advertisement::IAdvertisementAggregate>,
        Platform::Di::Optional<Gameplay::Tasks::ITaskManager>,
        Platform::Di::Optional<Gameplay::PromptTutorial::ITutorial>,
        Platform::Di::Optional<UI::IInfoManager>>;
    // Refreshes every cell of both boards in board order; `oncePerSecondUpdate` from the second tick.
    void UpdateAllItems(bool oncePerSecondUpdate) override;
    // Registers with the proxies, so the features asking through them reach this board.
    void PostSetup();
    [[nodiscard]] const BoardServices& Services() const { return services; }
    [[nodiscard]] const std::vector<ItemDataPtr>& ItemDatas() const { return services.itemDatas; }

    [[nodiscard]] std::shared_ptr<const GameSave::IReadOnlyPlayerSave> PlayerSave() const;
    [[nodiscard]] std::shared_ptr<const GameSave::IReadOnlyBoardSave> BoardSave() const;
    [[nodiscard]] std::shared_ptr<const Items::IItemDiscoverySaveReadonly> DiscoverySave() const;

    // Scene accessors; null when the scene has none.
    [[nodiscard]] PlayerResources::IResourceManager* ResourceManager() const;
    [[nodiscard]] static Board::ContentGenerator* ContentGenerator();
    [[nodiscard]] Items::SelectorPresenter* SelectorPresenter() const;

    // Selection
    void SelectItem(Item* item) override;
    void Deselect() override;

    // Placing, with the whole-board save and the task check
    void BoardChangedInAnyWay() override;
    // Turns off the requirement check marks of every task card (the task check turns the found ones on).
    void ClearCheckMarks() override { CheckMarksCleared.Invoke(); }
    void ItemAdded(Item* item, bool ignoreBoardChangeEvent, bool saveBoard) override;
    // A fresh copy of `data` on `item`, flying in from `spawnLocation`; null when `item` is null.
    Item* AddItem(Item* item, const Gameplay::Data::ItemData& data, Platform::Engine::Vector3 spawnLocation,
                  bool webbed = false, bool bubble = false,
                  BubbleReason bubbleReason = BubbleReason::Undefined, bool ignoreBoardChange = false);
    // On the empty cell of the board on screen nearest `spawnLocation`; null when the board is full.
    Item* AddItem(const Gameplay::Data::ItemData& data, Platform::Engine::Vector3 spawnLocation,
                  bool webbed = false, bool bubble = false,
                  BubbleReason bubbleReason = BubbleReason::Undefined,
                  bool ignoreBoardChange = false) override;
    Item* AddItem(int32_t index, const Gameplay::Data::ItemData& itemData, bool webbed = false,
                  bool bubble = false, BubbleReason bubbleReason = BubbleReason::Undefined);
    // Null when the catalogue lacks the id (logged).
    Item* AddItem(Item* item, std::string_view itemId, Platform::Engine::Vector3 spawnLocation,
                  bool webbed = false, bool bubble = false,
                  BubbleReason bubbleReason = BubbleReason::Undefined);
    void NotifyItemSpawned(Item* source, Item* target);
    // `a` dragged onto `b`, which it does not merge with.
    void SwapItemPositions(Item& a, Item& b);
    // False when the target board has no empty cell; nothing moves then.
    bool MoveItemToGrid(int32_t indexOfTargetGrid, Item& item);
    Item* SpawnItemToSpecificGrid(int32_t indexOfTargetGrid, const Gameplay::Data::ItemData& itemData);
    void SetItemBubbled(Item& item, BubbleReason reason);

    // Cell lookups
    [[nodiscard]] std::vector<Item*> GetItems() const override;
    [[nodiscard]] Item* GetItemWithIndex(int32_t index) const override;
    // Global column 0-13, row 0-8; null (logged) outside the layout.
    [[nodiscard]] Item* GetItemByCoordinates(int32_t x, int32_t y) const;
    [[nodiscard]] Tarnwick::Common::Option<Item*> GetItemByBoardPosition(
        const BoardPosition& boardPosition) const;
    [[nodiscard]] int32_t GetIndexOfGridItemIsOn(const Item& cell) const;
    // The board 0 first global index of a cell; -1 when it is not on a board.
    [[nodiscard]] int32_t GlobalIndexOf(const Item& cell) const;

    // Attribute and chain queries; the attribute lookups are the merge rules' own.
    [[nodiscard]] static AttributePtr GetAttribute(const Gameplay::Data::ItemData* itemData,
                                                   std::type_index kind) {
        return MergeRules::GetAttribute(itemData, kind);
    }
    [[nodiscard]] static bool ContainsAttribute(const Gameplay::Data::ItemData* itemData,
                                                std::type_index kind) {
        return MergeRules::ContainsAttribute(itemData, kind);
    }
    template <class TAttribute>
    [[nodiscard]] static std::shared_ptr<const TAttribute> GetAttribute(
        const Gameplay::Data::ItemData* itemData) {
        return MergeRules::GetAttribute<TAttribute>(itemData);
    }
    template <class TAttribute>
    [[nodiscard]] static bool ContainsAttribute(const Gameplay::Data::ItemData* itemData) {
        return MergeRules::ContainsAttribute<TAttribute>(itemData);
    }
    [[nodiscard]] static bool AnyContainsAttribute(
        std::type_index kind, const std::vector<const Gameplay::Data::ItemData*>& datas) {
        return MergeRules::AnyContainsAttribute(kind, datas);
    }
    [[nodiscard]] static bool ItemContainsAnyOfAttributes(
        const Gameplay::Data::ItemData* itemData, const std::vector<std::type_index>& attributeTypes) {
        return MergeRules::ItemContainsAnyOfAttributes(itemData, attributeTypes);
    }
    [[nodiscard]] std::vector<ItemDataPtr> GetAllSameTypeDatas(std::string_view typeName) const;
    [[nodiscard]] std::vector<ItemDataPtr> GetItemChain(std::string_view typeId) const;
    [[nodiscard]] bool HasMultipleItemsInChain(std::string_view chainTypeId) const;
    [[nodiscard]] bool IsMaxLevelItem(const Gameplay::Data::ItemData& itemData) const override;
    [[nodiscard]] ItemDataPtr SearchDataByString(std::string_view target) const override;
    [[nodiscard]] Item* GetAvailableItem(const Gameplay::Data::ItemData& target) const;
    [[nodiscard]] static bool DoesExistInList(std::string_view target,
                                              const std::vector<std::string>& targetList);

    // Spawning searches; `gridIndex` -1 is the board on screen
    [[nodiscard]] Item* GetNearestEmpty(const Item& source, int32_t gridIndex = -1) const;
    [[nodiscard]] Item* GetNearestEmpty(Platform::Engine::Vector3 pos, int32_t gridIndex = -1) const override;
    // The cell within 0.9 units of `point`, empty ones included; a locked cell only when it holds stairs.
    [[nodiscard]] Item* GetNearestItem(Platform::Engine::Vector3 point,
                                       int32_t ignoreIndex = -1) const override;
    // The chance of an extra item after a merge of `sourceItemData` and `targetItemData` into `data` on `b`.
    void TrySpawnRandomItem(Item& b, const Gameplay::Data::ItemData& data,
                            const Gameplay::Data::ItemData& sourceItemData,
                            const Gameplay::Data::ItemData& targetItemData);
    [[nodiscard]] bool DoesPassRandomItemFilters(int32_t minLevel, int32_t maxLevel, bool allowUndiscovered,
                                                 bool helpsTask, bool allowSpawners, bool allowChests,
                                                 const std::optional<std::vector<std::string>>& toAvoid,
                                                 bool allowCollectibles, std::optional<bool> itemsOnFlashSale,
                                                 const Gameplay::Data::ItemData& data) const;

    // Board queries
    [[nodiscard]] std::vector<Item*> GetAllItems() const { return GetItems(); }
    [[nodiscard]] std::vector<ItemDataPtr> GetBoardItems() const;
    [[nodiscard]] std::vector<ItemDataPtr> GetAllRechargingSpawners() const;
    [[nodiscard]] std::vector<ItemDataPtr> GetOpeningChests() const;
    // One slot per cell in order, none for an empty cell: what every whole-board save writes.
    [[nodiscard]] std::vector<Tarnwick::Common::Option<std::shared_ptr<ItemDataVariables>>> BoardRecords()
        const;

    // IItemAggregate
    [[nodiscard]] std::string GetItemType(std::string_view itemId) const override;
    [[nodiscard]] int32_t GetItemLevel(std::string_view itemId) const override;
    [[nodiscard]] std::string GetItemId(std::string_view itemType, int32_t itemLevel) const override;
    // Counted from the save by the proxy; the board answers 0.
    [[nodiscard]] int32_t GetBoardItemCount(std::string_view itemId,
                                            const SlotFilter& filterPredicate) const override;
    [[nodiscard]] int32_t GetBackpackItemCount(std::string_view itemId,
                                               const SlotFilter& filterPredicate) const override;
    [[nodiscard]] ItemPriceDefinition GetItemPriceDefinition(std::string_view itemId) const override;
    // Null when even the relaxed filters pass nothing.
    [[nodiscard]] Items::IItemAggregate::ItemDataPtr GetRandomItemData(
        int32_t minLevel, int32_t maxLevel, bool allowUndiscovered, bool helpsTask, bool allowSpawners,
        bool allowChests, const std::optional<std::vector<std::string>>& toAvoid, bool allowCollectibles,
        std::optional<bool> itemsOnFlashSale) const override;
    [[nodiscard]] bool IsItemTypeSpawnerFragment(std::string_view type) const override;
    [[nodiscard]] bool ContainsAttribute(std::string_view itemId, std::type_index kind) const override;
    [[nodiscard]] AttributePtr GetAttribute(std::string_view itemId, std::type_index kind) const override;
    [[nodiscard]] bool TryGetAttribute(std::string_view itemId, std::type_index kind,
                                       AttributePtr& attribute) const override;
    [[nodiscard]] int32_t GetBubblePrice(const Gameplay::Data::IItemData& itemData) const override;
    [[nodiscard]] int32_t GetSpeedUpPrice(const Gameplay::Data::IItemData& itemData) const override;
    [[nodiscard]] std::pair<SelectedItemActionType, bool> ResolveActionType(
        const Gameplay::Data::IItemData& itemData) override;
    [[nodiscard]] std::vector<ItemDataVariables> GetItemsOnBoards() const override;
    [[nodiscard]] std::vector<Tarnwick::Common::Option<ItemDataVariables>> GetItemDataVariablesOnBoards()
        const override;
    [[nodiscard]] std::vector<std::string> GetAvailableItemsOnBoards() const override;
    [[nodiscard]] std::vector<ItemDataVariables> GetItemDataVariablesInArea(
        const IAreaDataConfig& areaDataConfig) const override;
    [[nodiscard]] std::pair<std::vector<Gameplay::Data::SpawnableData>, bool> GetRandomSpawnables(
        std::string_view itemId) const override;

    // IItemDataProvider, IChestDataProvider
    [[nodiscard]] bool AnyChestOpening() const override;
    // In the clock of the saved opening time (UTC).
    [[nodiscard]] std::optional<Platform::DateTime> GetLowestChestOpeningTime() const override;
    [[nodiscard]] bool AnySpawnerRecharging(std::string_view spawnerType) const override;
    // Local time.
    [[nodiscard]] std::optional<Platform::DateTime> GetFirstSpawnerRechargeTime(
        std::string_view spawnerType) const override;
    [[nodiscard]] std::vector<ItemDataVariables> GetBoardState() const override;
    [[nodiscard]] std::vector<std::shared_ptr<const Gameplay::Data::ItemData>> BoardItemInstances()
        const override;

    // Gift box: a queue of item ids in the save, the last one comes out next.
    // The main screen's holder; null in a scene without one.
    ::Tarnwick::Quillmoor::Gifts::GiftHolderPresenter* giftHolder = nullptr;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const GameSave::IReadOnlyGiftBoxSave>>
    GiftBoxSave() const;
    // The waiting gifts in queue order; none without gifts. An id the catalogue lacks is left out.
    [[nodiscard]] Tarnwick::Common::Option<std::vector<ItemDataPtr>> Gifts() const;
    [[nodiscard]] int32_t GiftsCount() const override;
    // `setAsFirstItem` makes the gift come out next, else after every gift already waiting.
    void AddToGifts(const Gameplay::Data::ItemData& definition, bool loadVisuals,
                    bool setAsFirstItem) override;
    // An id the catalogue lacks queues nothing (logged).
    void AddToGifts(std::string_view itemId, bool loadVisuals = false, bool setAsFirstItem = false) override;
    void AddToGifts(const ItemDataVariables& record, bool loadVisuals, bool setAsFirstItem);
    // The holder shows the count and the icon of the next gift.
    void LoadCurrentGiftVisual() override;
    void SkipAllTimers() override {}
    void SpawnRandomBubble() override {}
    void AddNeededQuestItemsToGifts() override {}
    void EmptyAllSpawners() override {}
    void EditorSpawnSpecificItem() override {}
    void LoadGiftsFromPrefs();
    // The next gift onto the nearest free cell of the board shown; nothing when that board is full.
    void CollectGift() override;

    // Speed-up and bubble popping
    // The gem price of skipping a wait of `seconds`; 0 without the speed-up curve.
    [[nodiscard]] int32_t GetSpeedUpPrice(int32_t seconds) const;
    // A recharging generator (never a chest) whose ad cooldown is over and whose ad is loaded.
    [[nodiscard]] bool CanSpeedupWithAd(const Gameplay::Data::ItemData& definition) const override;
    // A bubble up to the ad level cap, once the bubble ad's wait is over and its ad is loaded.
    [[nodiscard]] bool CanPopWithAd(const Gameplay::Data::ItemData& definition) const;
    // Finishes the selected item's wait for gems.
    void SpeedUpSelectedItem();
    void SpeedUpSelectedItemWithAd();
    // Shows the generator ad; the reward finishes the wait and gives back part of the charges.
    void RewardedAdSpeedUp(Item& cell);
    void OpenSelectedBubbleWithGems();
    // Under an input block until the ad ends.
    [[nodiscard]] Platform::Async::Task<> OpenSelectedBubbleWithAd();
    // Frees the selected bubbled item as a new item.
    void PostOpenBubbleAction(BubblePopType popType);

    // Selling and undo; nothing of a sale is saved.
    // Sells the selected item for its sell price; the sale can be undone until the board changes.
    void SellSelectedItem();
    // Takes the coins back and puts the very item back into its cell, selected. Short of coins, the
    // out-of-coins flow opens and the sale stays undoable.
    void RevertSoldItem();
    [[nodiscard]] bool RevertingSellActive() const override {
        return lastSoldItem != nullptr && LastSoldItemData != nullptr;
    }

    // Item upgrade
    // Upgrades the cell's item when it can be, then selects the cell in every case.
    void UpgradeItem(Item* item);
    // Enough of the upgrade's resource and a next level in the chain.
    [[nodiscard]] bool CanUpgrade(const ItemDataVariables& itemModel) const;
    // The next item of the chain in place, with a fresh record, for the upgrade's resource; an output, a
    // resource or a cost that is missing or wrong changes and charges nothing.
    void UpgradeItemInstance(Item* item);
    [[nodiscard]] static int32_t GetDistinctItemSpawnCount(const Gameplay::Data::ItemData& itemData);

    // The info bar's action
    // Runs the selected item's action, unless the action changed since the bar showed it; then writes
    // the board.
    void InfoAction() override;
    // Starts opening the selected unopened chest.
    void OpenSelectedItem();

    // Backpack hover look, while a dragged item is over the backpack item.
    void OpenBackpack() override;
    void CloseBackpack() override;

    // Maintenance
    // Each cell under `targetParent` (a board's tile layer) gets the icon found at the same child index of
    // `targetIconParent` (the board's icon layer), on that child or below it.
    void LinkItemsToVisuals(Platform::Engine::Transform& targetParent,
                            Platform::Engine::Transform& targetIconParent) const;
    void ClearBoard();
    void SpawnRandomItems();
    void LoadItemFromString(Item& target, std::string_view dataString, bool inBackpack = false);
    static void SpawnerBoostReceived(const Gameplay::Data::ItemData& itemData);
    void ToggleStickyEffects(bool onoff) override;
    void SwapLinkedEffects(Item& a, Item& b);
    // The stairs' hover look while an item is dragged; one runs at a time.
    [[nodiscard]] Platform::Async::Task<> StairVisualBehaviourWhenDragging();

    // A sound request on the bus (nothing without one).
    void PlaySound(Gameplay::SoundDefinitions::SoundType sound, float weight = 1.0F) const;
    void PlayHaptic(Haptics::HapticType hapticType) const;

    // Merging and the merge hint
    static constexpr float MergeHintDelaySeconds = 1.35F;
    // Whether dropping `one` (the dragged cell) on `two` merges.
    [[nodiscard]] bool AreItemsMergable(const Item* one, const Item* two) const override;
    [[nodiscard]] bool IsValidWildcardMerge(const Gameplay::Data::ItemData& targetItem,
                                            const Gameplay::Data::ItemData& wildCardItem,
                                            const Gameplay::Data::WildCardAttribute& attribute) const;
    [[nodiscard]] bool IsValidDuplicatorMerge(const Gameplay::Data::ItemData& targetItem,
                                              const Gameplay::Data::ItemData& duplicatorItem,
                                              const Gameplay::Data::DuplicatorAttribute& attribute) const;
    // Merges the dragged cell `a` into `b`; false leaves both unchanged.
    bool MergeItems(Item& a, Item& b);
    // May place one "experience1" near `b` after a merge into `nextLevel`.
    void TrySpawnExperience(Item& b, const Gameplay::Data::ItemData& nextLevel);
    // The hint's per-frame step; Update runs it on unscaled frame time.
    void MergeHintStep(float unscaledDeltaTime);
    void Update() override;
    // The best pair (target, dragged) of the board on screen; empty when there is none.
    [[nodiscard]] std::vector<Item*> GetMatchForHint() const;
    [[nodiscard]] std::vector<std::vector<Item*>> GetMatchList() const;
    [[nodiscard]] static int32_t MatchHintEvaluation(const std::vector<Item*>& match);
    [[nodiscard]] static bool IsEligibleForMergeHint(const Item& item);
    // The merge burst at the target, and the time taken off when a skip was dropped on it.
    void ShowMergeEffects(const Item& target, const Gameplay::Data::TimeSkipAttribute* skip);
    // Where a merge is reported on screen: the centre of the target's icon, else of the screen.
    [[nodiscard]] static Platform::Engine::Vector2 MergeScreenPosition(const Item& cell);

    // Areas and boxes
    // Set by the scene's set-up; each may stay empty (no reports, no stairs lock update).
    std::shared_ptr<class IBoardAnalyticsController> boardAnalyticsController;
    std::shared_ptr<class IBoardSwitchingController> boardSwitchingController;
    // HandlePlayerLevelUp on every level-up, while this object lives.
    Platform::Subscription areaLevelUpSubscription;

    // The area rows in table order, when the set-up did not bring them.
    void SetAreaDataConfigs(std::vector<std::shared_ptr<IAreaDataConfig>> areaDataConfigs);

    // The first row with this level; none without rows.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<IAreaDataConfig>> GetAreaData(
        int32_t areaLevel) const;
    // Without a board save every area counts as locked, level 0 included.
    [[nodiscard]] bool IsAreaLocked(const IAreaDataConfig& areaData) const;
    // The smallest level above the opened ones (0 opened without a board save); first row of equals.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<IAreaDataConfig>> LowestLocked() const;
    [[nodiscard]] bool CanUnlockArea(int32_t areaLevel) const;
    // Opens the lowest locked area once the player level allows it; any other call only deselects.
    void UnlockArea(int32_t areaLevel);
    // The first row whose unlock level is `playerLevel`.
    bool DoesUnlockNewArea(int32_t playerLevel, std::shared_ptr<IAreaDataConfig>& areaDataConfig) const;
    // Reports the area a new level makes openable; opens nothing.
    void HandlePlayerLevelUp(int32_t playerLevel);
    // Follows the level controller's level-ups when the bound level aggregate is one.
    void SubscribeAreasToLevelUp();
    // Opens the boxes next to every free cell of both boards; saves nothing.
    void UpdateBoxReveals();
    void RevealBoxesAround(Item& target);
    void RevealBox(Item& target);

    // The look of a cell from its board's visual settings; defaults when the board has none.
    [[nodiscard]] Platform::Ui::Color GetTileWebbedBackgroundColor(const Item& cell) const;
    [[nodiscard]] std::string GetTileWebbedBackgroundSprite(const Item& cell) const;
    [[nodiscard]] Platform::Ui::Color GetTileSpawnerBoostColor(const Item& cell) const;
    [[nodiscard]] std::string GetTileSpawnerBoostSprite(const Item& cell) const;
    [[nodiscard]] Platform::Ui::Color GetTileNormalColor(const Item& cell) const;
    [[nodiscard]] std::string GetTileNormalSprite(const Item& cell) const;
    [[nodiscard]] Platform::Ui::Color GetTileVariableColor(const Item& cell) const;
    [[nodiscard]] std::string GetTileVariableSprite(const Item& cell) const;
    [[nodiscard]] Platform::Ui::Color GetTileWebbedOverlayColor(const Item& cell) const override;
    [[nodiscard]] std::string GetTileWebbedOverlaySprite(const Item& cell) const override;

    // Uniform picks of the board; the services' sources when set.
    [[nodiscard]] float RandomValue(float max) const;
    [[nodiscard]] int32_t RandomIndex(int32_t count) const;
    [[nodiscard]] std::string Localize(std::string_view term) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] static GameBoardVisualConfig ConfigOf(const Item& cell);
    [[nodiscard]] int32_t FocusedGrid(int32_t gridIndex) const;
    [[nodiscard]] Item* NearestEmpty(Platform::Engine::Vector3 from, const Item* skip,
                                     int32_t gridIndex) const;
    [[nodiscard]] ItemDataPtr Lookup(std::string_view itemId) const;
    void SaveBoard();
    void CheckAllTasks();
    [[nodiscard]] Platform::DateTime ServerUtcNow() const;
    // The prices as other features ask them: through the bound aggregate, else this board.
    [[nodiscard]] const Items::IItemAggregate& Prices() const;
    void Unregister();

    BoardServices services;
    MergeRules mergeRules_{services};
    BoardSaveService boardSave_{services, *this};
    SpeedUpService speedUp_{services, boardSave_, *this};
    GiftBoxService giftBox_{*this};
    // Non-owning handle given to the proxies; they are told to forget it when the scene goes.
    std::shared_ptr<ItemManager> self_;
};

}  // namespace Tarnwick::Quillmoor::Board
