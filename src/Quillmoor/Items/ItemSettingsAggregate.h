#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Quillmoor/Items/IItemSettingsAggregate.h"

namespace Tarnwick::Quillmoor::Items {

// The catalogue keyed by id and by lower-case id; a later row with the same key replaces the earlier.
class ItemSettingsAggregate final : public IItemSettingsAggregate {
public:
    explicit ItemSettingsAggregate(std::vector<std::shared_ptr<Gameplay::Data::ItemData>> items);

    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Gameplay::Data::ItemData>> GetItemSettings(
        std::string_view id) const override;
    [[nodiscard]] std::shared_ptr<const Gameplay::Data::ItemData> GetItemSettingsByAssetName(
        std::string_view id) const override;

private:
    [[nodiscard]] std::shared_ptr<const Gameplay::Data::ItemData> Find(std::string_view id) const;

    std::unordered_map<std::string, std::shared_ptr<const Gameplay::Data::ItemData>> byId_;
};

}  // namespace Tarnwick::Quillmoor::Items
