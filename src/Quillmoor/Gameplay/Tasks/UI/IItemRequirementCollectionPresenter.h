#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Quillmoor/Items/UI/IItemCollectionPresenter.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// The required items of a task card, one widget per wanted entry, each with its ready mark.
class IItemRequirementCollectionPresenter : public Items::UI::IItemCollectionPresenter {
public:
    using RequiredItems = std::vector<std::shared_ptr<const Data::ItemData>>;

    // Every widget's mark from the board, each board item counting for one entry, earlier entries first.
    virtual void UpdateRequirementsProgression(const RequiredItems& items) = 0;
    virtual void SetRequiredItemReady(int32_t index, bool on) = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
