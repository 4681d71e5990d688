#pragma once

#include <memory>

#include "Quillmoor/Items/ItemCreatorNextLevelImprovements.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}

namespace Tarnwick::Quillmoor::Items {

// What the next level of a generator improves over the current one.
class IItemCreatorNextLevelInfoController {
public:
    virtual ~IItemCreatorNextLevelInfoController() = default;

    // Both definitions must outlive the answer's SpawnImprovements reads.
    [[nodiscard]] virtual ItemCreatorNextLevelImprovements GetImprovements(
        std::shared_ptr<const Gameplay::Data::IItemData> itemData,
        std::shared_ptr<const Gameplay::Data::IItemData> nextLevelItem) const = 0;

protected:
    IItemCreatorNextLevelInfoController() = default;
    IItemCreatorNextLevelInfoController(const IItemCreatorNextLevelInfoController&) = default;
    IItemCreatorNextLevelInfoController& operator=(const IItemCreatorNextLevelInfoController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Items
