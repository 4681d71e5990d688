#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Items/IItemCreatorNextLevelInfoController.h"

namespace Tarnwick::Quillmoor::Items {

class IItemSettingsAggregate;

// Compares a generator with its next level: faster recharge, more items, outputs it does not give yet.
class ItemCreatorNextLevelInfoController : public IItemCreatorNextLevelInfoController {
public:
    using Inject = Platform::Di::Inject<IItemSettingsAggregate>;

    explicit ItemCreatorNextLevelInfoController(
        std::shared_ptr<IItemSettingsAggregate> itemSettingsAggregate);

    [[nodiscard]] ItemCreatorNextLevelImprovements GetImprovements(
        std::shared_ptr<const Gameplay::Data::IItemData> itemData,
        std::shared_ptr<const Gameplay::Data::IItemData> nextLevelItem) const override;

private:
    std::shared_ptr<IItemSettingsAggregate> itemSettingsAggregate_;
};

}  // namespace Tarnwick::Quillmoor::Items
