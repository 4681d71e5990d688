#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Quillmoor/Gameplay/Data/RandomBubbleSpawnAttribute.h"
#include "Quillmoor/Gameplay/Data/SpawnableData.h"
#include "Quillmoor/Gameplay/Data/StarLevelAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

// The read-only view of an item definition that code outside the board works with.
class IItemData {
public:
    virtual ~IItemData() = default;

    [[nodiscard]] virtual int32_t Level() const = 0;
    [[nodiscard]] virtual const std::string& Type() const = 0;
    [[nodiscard]] virtual std::string ID() const = 0;
    [[nodiscard]] virtual bool IsAvailableInFlashSale() const = 0;
    [[nodiscard]] virtual bool IsSpawner() const = 0;
    [[nodiscard]] virtual bool IsChest() const = 0;
    // None when absent or disabled.
    [[nodiscard]] virtual Tarnwick::Common::Option<Data::StarLevelAttribute> StarLevelAttribute() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Data::RandomBubbleSpawnAttribute>
    RandomBubbleSpawnAttribute() const = 0;
    [[nodiscard]] virtual int32_t RechargeTime() const = 0;
    [[nodiscard]] virtual int32_t ItemCount() const = 0;
    // Computed afresh on every call: the legacy outputs first, then the spawner attribute's.
    [[nodiscard]] virtual std::vector<SpawnableData> Spawnables() const = 0;

protected:
    IItemData() = default;
    IItemData(const IItemData&) = default;
    IItemData& operator=(const IItemData&) = default;
    IItemData(IItemData&&) = default;
    IItemData& operator=(IItemData&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
