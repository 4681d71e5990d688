#pragma once

#include <memory>

namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// One required item of a task card with its ready mark.
class IItemRequirementPresenter {
public:
    virtual ~IItemRequirementPresenter() = default;

    // Null: an empty widget (the task wants an item the catalogue lacks).
    virtual void Initialize(std::shared_ptr<const Data::ItemData> item) = 0;
    virtual void HandleItemUpdated(std::shared_ptr<const Data::ItemData> item) = 0;
    virtual void SetItemReady(bool on) = 0;

protected:
    IItemRequirementPresenter() = default;
    IItemRequirementPresenter(const IItemRequirementPresenter&) = default;
    IItemRequirementPresenter& operator=(const IItemRequirementPresenter&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
