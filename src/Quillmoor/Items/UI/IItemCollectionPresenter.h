#pragma once

#include <memory>
#include <vector>

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}

namespace Tarnwick::Quillmoor::Items::UI {

// A list of item icons that follows a list of item definitions.
class IItemCollectionPresenter {
public:
    using ItemList = std::vector<std::shared_ptr<const Gameplay::Data::IItemData>>;

    virtual ~IItemCollectionPresenter() = default;

    // Replaces every icon by one per item, in order.
    virtual void HandleCollectionChanged(const ItemList& items) = 0;

protected:
    IItemCollectionPresenter() = default;
    IItemCollectionPresenter(const IItemCollectionPresenter&) = default;
    IItemCollectionPresenter& operator=(const IItemCollectionPresenter&) = default;
};

}  // namespace Tarnwick::Quillmoor::Items::UI
