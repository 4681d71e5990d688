#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {

class IItemData;
class IItemsConfig;

class ItemsConfigExtensions {
public:
    ItemsConfigExtensions() = delete;

    // The first catalogue entry with this id (exact comparison).
    [[nodiscard]] static Tarnwick::Common::Option<std::shared_ptr<const IItemData>> GetItemConfig(
        const IItemsConfig& itemsConfig, std::string_view itemID);
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
