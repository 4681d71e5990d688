#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Engine/Component.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Items {
class ItemPresenter;
}

namespace Tarnwick::Quillmoor::Board {

// One board cell: the tile that holds an item (a definition copy joined to its saved record) or nothing.
class Item : public Platform::Engine::Component {
public:
    [[nodiscard]] const std::shared_ptr<Gameplay::Data::ItemData>& ItemData() const { return itemData_; }
    // Puts the item on the cell (null empties it) and draws it.
    void SetItemData(std::shared_ptr<Gameplay::Data::ItemData> value);
    [[nodiscard]] bool IsEmpty() const { return itemData_ == nullptr; }

    // The board the cell belongs to.
    int32_t GridIndex = 0;
    // Under a cloud: the board rules leave it alone.
    bool locked = false;
    Items::ItemPresenter* Presenter = nullptr;

private:
    std::shared_ptr<Gameplay::Data::ItemData> itemData_;
};

}  // namespace Tarnwick::Quillmoor::Board
