#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}

namespace Tarnwick::Quillmoor::Items::UI {

// A view that shows one item, by definition or by id. Every item list builds its entries from templates
// carrying one.
class IItemPresenter {
public:
    virtual ~IItemPresenter() = default;
    // Null shows no item.
    virtual void LoadItem(const Gameplay::Data::IItemData* item) = 0;
    virtual void LoadItem(std::string_view itemId) = 0;

protected:
    IItemPresenter() = default;
    IItemPresenter(const IItemPresenter&) = default;
    IItemPresenter& operator=(const IItemPresenter&) = default;
};

}  // namespace Tarnwick::Quillmoor::Items::UI
