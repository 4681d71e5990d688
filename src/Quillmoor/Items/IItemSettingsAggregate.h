#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Items {

// Item definitions by id, read by the board, shop, gifting and tasks.
class IItemSettingsAggregate {
public:
    virtual ~IItemSettingsAggregate() = default;

    // Exact id first, then the lower-case id; an empty id warns and gives none.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>>
    GetItemSettings(std::string_view id) const = 0;
    // The same lookup; throws ItemSettingsNotFoundException, naming the id, when there is none.
    [[nodiscard]] virtual std::shared_ptr<const Gameplay::Data::ItemData> GetItemSettingsByAssetName(
        std::string_view id) const = 0;

protected:
    IItemSettingsAggregate() = default;
    IItemSettingsAggregate(const IItemSettingsAggregate&) = default;
    IItemSettingsAggregate& operator=(const IItemSettingsAggregate&) = default;
};

}  // namespace Tarnwick::Quillmoor::Items
