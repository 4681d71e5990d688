#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Quillmoor/Gameplay/Data/IItemsConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

class ItemData;

// The catalogue over the definitions read from the "ItemData" table.
class ItemsConfig final : public IItemsConfig {
public:
    ItemsConfig() = default;
    explicit ItemsConfig(std::vector<std::shared_ptr<ItemData>> items)
        : itemDataCollection(std::move(items)) {}

    std::vector<std::shared_ptr<ItemData>> itemDataCollection;

    [[nodiscard]] std::vector<std::shared_ptr<const IItemData>> ItemConfigs() const override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
