#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"

namespace Tarnwick::Quillmoor::Board {
class ItemDataVariables;
}

namespace Tarnwick::Quillmoor::Gameplay::Data {

class BackpackAttribute;
class DecayAttribute;
class GridChanger;
class SpawnerBoostAttribute;
class TimeSkipAttribute;
class UnlimitedEnergyAttribute;
class WildCardAttribute;
class DuplicatorAttribute;
class UpgradeableAttribute;
class SpawnerAttribute;

// One item definition. Catalogue entries come from the "ItemData" table; every cell holds its own copy
// (CopyData) joined to the saved record of the instance, from which the time-dependent states are read.
// Copies share lists, attributes and the record with their source: moving an item keeps its state.
class ItemData : public IItemData {
public:
    using StringList = std::vector<std::string>;
    using RateList = std::vector<float>;

    std::string Identifier;
    // What two of these merge into when the chain has no next level; empty: no such merge.
    std::string overrideMerge;
    int32_t extraIcons = 0;
    bool Consumable = false;
    int32_t RechargeSingleTime = 0;
    std::string CollectableResourceIdentifier;
    int32_t OpeningTime = 0;
    int32_t ItemsCountConsume = 0;
    bool Collectable = false;
    bool AutoSpawner = false;
    bool SpawnWebbed = false;
    int32_t EnergyCost = 0;
    int32_t SoftCurrencyCost = 0;
    bool IsAvailableOnFlashSale = false;
    int32_t SellPrice = 0;
    int32_t FlashSalePrice = 0;
    int32_t FlashSalePriceGems = 0;
    int32_t BubblePrice = 0;
    int32_t CobwebPrice = 0;
    bool Sellable = false;
    std::shared_ptr<Data::BackpackAttribute> BackpackAttribute;
    std::shared_ptr<Data::DecayAttribute> DecayAttribute;
    std::shared_ptr<Data::GridChanger> GridChanger;
    std::shared_ptr<Data::SpawnerBoostAttribute> SpawnerBoostAttribute;
    std::shared_ptr<Data::TimeSkipAttribute> TimeSkipAttribute;
    std::shared_ptr<Data::UnlimitedEnergyAttribute> UnlimitedEnergyAttribute;
    std::shared_ptr<Data::WildCardAttribute> WildCardAttribute;
    std::shared_ptr<Data::DuplicatorAttribute> DuplicatorAttribute;
    std::shared_ptr<Data::UpgradeableAttribute> UpgradeableAttribute;
    std::shared_ptr<Data::SpawnerAttribute> SpawnerAttribute;
    // The instance's saved record; empty in catalogue entries.
    std::shared_ptr<Board::ItemDataVariables> itemDataVariables;

    ItemData();
    ~ItemData() override;
    ItemData(const ItemData&);
    ItemData& operator=(const ItemData&);
    ItemData(ItemData&&) noexcept;
    ItemData& operator=(ItemData&&) noexcept;

    // The asset name the definition was made under (a copy takes its source's).
    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string value) { name_ = std::move(value); }

    [[nodiscard]] int32_t Level() const override { return level_; }
    void SetLevel(int32_t value) { level_ = value; }
    [[nodiscard]] const std::string& Type() const override { return type_; }
    void SetType(std::string value) { type_ = std::move(value); }
    [[nodiscard]] bool IsSpawner() const override { return isSpawner_; }
    void SetIsSpawner(bool value) { isSpawner_ = value; }
    [[nodiscard]] bool IsChest() const override { return isChest_; }
    void SetIsChest(bool value) { isChest_ = value; }
    [[nodiscard]] int32_t RechargeTime() const override { return rechargeTime_; }
    void SetRechargeTime(int32_t value) { rechargeTime_ = value; }
    [[nodiscard]] int32_t ItemCount() const override { return itemCount_; }
    void SetItemCount(int32_t value) { itemCount_ = value; }
    [[nodiscard]] bool IsAvailableInFlashSale() const override { return IsAvailableOnFlashSale; }

    [[nodiscard]] Tarnwick::Common::Option<Data::StarLevelAttribute> StarLevelAttribute() const override;
    void SetStarLevelAttribute(std::shared_ptr<Data::StarLevelAttribute> value);
    [[nodiscard]] Tarnwick::Common::Option<Data::RandomBubbleSpawnAttribute> RandomBubbleSpawnAttribute()
        const override;
    void SetRandomBubbleSpawnAttribute(std::shared_ptr<Data::RandomBubbleSpawnAttribute> value);

    // The output lists; a list never set is created empty on first read and kept.
    [[nodiscard]] StringList& GetSpawnables() const;
    void SetSpawnables(StringList value);
    [[nodiscard]] StringList& GetSpawnablesConsume() const;
    void SetSpawnablesConsume(StringList value);
    [[nodiscard]] RateList& GetRates() const;
    void SetRates(RateList value);
    [[nodiscard]] RateList& GetRatesConsume() const;
    void SetRatesConsume(RateList value);

    [[nodiscard]] std::vector<SpawnableData> Spawnables() const override;

    // `Type` for a definition without level (-1), else `Identifier`.
    [[nodiscard]] std::string GetId() const;
    [[nodiscard]] std::string ID() const override { return GetId(); }
    [[nodiscard]] std::string ToString() const { return GetId(); }
    // Same chain and level; ids may differ.
    [[nodiscard]] bool Equal(const ItemData* target) const;
    // Makes this a cell copy of `target`; null logs an error and changes nothing.
    void CopyData(const ItemData* target);
    // A fresh saved record for a new item.
    void Init();
    // Finishes the running recharge and opening timers at once.
    void SkipTimer();
    [[nodiscard]] std::string GetTypeNameInUpper() const;
    [[nodiscard]] static std::string GetTypeNameInUpper(std::string_view type);

    [[nodiscard]] bool Opening() const;
    [[nodiscard]] bool Opened() const;
    [[nodiscard]] bool UnOpenedChest() const;
    [[nodiscard]] bool Empty() const;
    [[nodiscard]] bool OnLastConsume() const;
    [[nodiscard]] bool MintCondition() const;
    [[nodiscard]] bool UsabilityBlocked() const;
    [[nodiscard]] bool VanillaItem() const;
    [[nodiscard]] bool ReadyToSpawn() const;
    [[nodiscard]] int32_t WaitingSeconds() const;

    static const Platform::Json::ClassContract<ItemData>& JsonContract();

private:
    // The record the states read; a definition without one reads as a fresh empty record.
    [[nodiscard]] const Board::ItemDataVariables& Variables() const;

    std::string name_;
    std::string type_;
    int32_t level_ = 0;
    bool isSpawner_ = false;
    bool isChest_ = false;
    int32_t rechargeTime_ = 0;
    int32_t itemCount_ = 0;
    mutable std::shared_ptr<StringList> spawnables_;
    mutable std::shared_ptr<StringList> spawnablesConsume_;
    mutable std::shared_ptr<RateList> rates_;
    mutable std::shared_ptr<RateList> ratesConsume_;
    std::shared_ptr<Data::RandomBubbleSpawnAttribute> randomBubbleSpawnAttribute_;
    std::shared_ptr<Data::StarLevelAttribute> starLevelAttribute_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
