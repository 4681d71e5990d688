#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}

// A view that shows one item, by definition or by id.
class IItemPresenter {
public:
    virtual ~IItemPresenter() = default;
    // Null shows no item.
    virtual void LoadItem(const Tarnwick::Quillmoor::Gameplay::Data::IItemData* item) = 0;
    virtual void LoadItem(std::string_view itemId) = 0;

protected:
    IItemPresenter() = default;
    IItemPresenter(const IItemPresenter&) = default;
    IItemPresenter& operator=(const IItemPresenter&) = default;
};
