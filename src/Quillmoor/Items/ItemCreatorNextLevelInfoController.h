#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Items/ItemCreatorNextLevelImprovements.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}

namespace Tarnwick::Quillmoor::Items {

class IItemSettingsAggregate;

// Compares a generator with its next level: faster recharge, more items, outputs it does not give yet.
class ItemCreatorNextLevelInfoController {
public:
    using Inject = Platform::Di::Inject<IItemSettingsAggregate>;

    explicit ItemCreatorNextLevelInfoController(
        std::shared_ptr<IItemSettingsAggregate> itemSettingsAggregate);
    virtual ~ItemCreatorNextLevelInfoController() = default;

    // Both definitions must outlive the answer's SpawnImprovements reads.
    [[nodiscard]] virtual ItemCreatorNextLevelImprovements GetImprovements(
        std::shared_ptr<const Gameplay::Data::IItemData> itemData,
        std::shared_ptr<const Gameplay::Data::IItemData> nextLevelItem) const;

private:
    std::shared_ptr<IItemSettingsAggregate> itemSettingsAggregate_;
};

}  // namespace Tarnwick::Quillmoor::Items
