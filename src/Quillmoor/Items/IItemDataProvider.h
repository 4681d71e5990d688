#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Items/IChestDataProvider.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Items {

// Board facts for views and notifications: recharging generators and the board's contents.
class IItemDataProvider : public IChestDataProvider {
public:
    [[nodiscard]] virtual bool AnySpawnerRecharging(std::string_view spawnerType) const = 0;
    [[nodiscard]] virtual std::optional<Platform::DateTime> GetFirstSpawnerRechargeTime(
        std::string_view spawnerType) const = 0;
    [[nodiscard]] virtual std::vector<Board::ItemDataVariables> GetBoardState() const = 0;
    // The definition of every cell, board by board; null for an empty cell.
    [[nodiscard]] virtual std::vector<std::shared_ptr<const Gameplay::Data::ItemData>> BoardItemInstances()
        const = 0;
};

}  // namespace Tarnwick::Quillmoor::Items
