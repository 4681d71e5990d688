/*
 * Gives callers an IItemAggregate they can hold from construction on, while the aggregate that
 * knows the board arrives later through RegisterInstance. The save controller comes in through the
 * constructor, so the save can be asked before that point. Registered hands the queries a plain
 * pointer that may be null, so it has to be checked before each use. The two shared pointers at
 * the end are the state of the class: one source for the time before registration, one for the
 * time after.
 */
#pragma once

#include <memory>
#include <string_view>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Items/IItemAggregate.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Items {

// The context's item aggregate: counts and, until the board registers, the board contents come from the
// save; everything else goes to the board's item manager once it has registered. Earlier calls log and
// answer 0, false or empty, since nothing is on a board yet.
class ItemAggregateProxy final : public IItemAggregate {
public:
    using Inject = Platform::Di::Inject<GameSave::IGameSaveController>;

    explicit ItemAggregateProxy(std::shared_ptr<GameSave::IGameSaveController> gameSaveController);

    // A later registration replaces the earlier one.
    void RegisterInstance(std::shared_ptr<IItemAggregate> itemAggregate);

    // The text comes back by value, so the caller's copy stays valid when another aggregate is
    // registered later.
    [[nodiscard]] std::string GetItemType(std::string_view itemId) const override;
    [[nodiscard]] int32_t GetItemLevel(std::string_view itemId) const override;
    [[nodiscard]] std::string GetItemId(std::string_view itemType, int32_t itemLevel) const override;
    [[nodiscard]] int32_t GetBoardItemCount(std::string_view itemId,
                                            const SlotFilter& filterPredicate) const override;
    [[nodiscard]] int32_t GetBackpackItemCount(std::string_view itemId,
                                               const SlotFilter& filterPredicate) const override;
    [[nodiscard]] Board::ItemPriceDefinition GetItemPriceDefinition(std::string_view itemId) const override;
    // The two optionals let a caller leave a condition out: no toAvoid list is different in type
    // from an empty one, and itemsOnFlashSale has a third state besides true and false.
    [[nodiscard]] ItemDataPtr GetRandomItemData(int32_t minLevel, int32_t maxLevel, bool allowUndiscovered,
                                                bool helpsTask, bool allowSpawners, bool allowChests,
                                                const std::optional<std::vector<std::string>>& toAvoid,
                                                bool allowCollectibles,
                                                std::optional<bool> itemsOnFlashSale) const override;
    [[nodiscard]] bool IsItemTypeSpawnerFragment(std::string_view type) const override;
    // Declaring this name and GetAttribute here would hide the base's other overloads of them; the
    // using declarations further down keep those callable on the proxy itself.
    [[nodiscard]] bool ContainsAttribute(std::string_view itemId, std::type_index kind) const override;
    [[nodiscard]] AttributePtr GetAttribute(std::string_view itemId, std::type_index kind) const override;
    [[nodiscard]] bool TryGetAttribute(std::string_view itemId, std::type_index kind,
                                       AttributePtr& attribute) const override;
    [[nodiscard]] int32_t GetBubblePrice(const Gameplay::Data::IItemData& itemData) const override;
    [[nodiscard]] int32_t GetSpeedUpPrice(const Gameplay::Data::IItemData& itemData) const override;
    // Unlike the other queries this one is not const, so it cannot be called through a const
    // reference to the aggregate.
    [[nodiscard]] std::pair<Board::SelectedItemActionType, bool> ResolveActionType(
        const Gameplay::Data::IItemData& itemData) override;
    [[nodiscard]] std::vector<Board::ItemDataVariables> GetItemsOnBoards() const override;
    // Each entry is an Option, unlike those of GetItemsOnBoards, so a caller has to handle entries
    // without a value.
    [[nodiscard]] std::vector<Tarnwick::Common::Option<Board::ItemDataVariables>>
    GetItemDataVariablesOnBoards() const override;
    [[nodiscard]] std::vector<std::string> GetAvailableItemsOnBoards() const override;
    [[nodiscard]] std::vector<Board::ItemDataVariables> GetItemDataVariablesInArea(
        const Board::IAreaDataConfig& areaDataConfig) const override;
    [[nodiscard]] std::pair<std::vector<Gameplay::Data::SpawnableData>, bool> GetRandomSpawnables(
        std::string_view itemId) const override;

    using IItemAggregate::ContainsAttribute;
    using IItemAggregate::GetAttribute;

private:
    // The registered board, or null after logging that it is not there yet.
    [[nodiscard]] IItemAggregate* Registered(std::string_view operation) const;
    [[nodiscard]] std::vector<Board::ItemDataVariables> SavedBoardSlots() const;

    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    // Empty until RegisterInstance is called. Ownership is shared, so a registered aggregate stays
    // alive while the proxy holds it, even if its creator lets go of it.
    std::shared_ptr<IItemAggregate> itemAggregate_;
};

}  // namespace Tarnwick::Quillmoor::Items
