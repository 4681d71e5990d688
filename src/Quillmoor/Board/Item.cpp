#include "Quillmoor/Board/Item.h"

#include <utility>

#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemPresenter.h"

namespace Tarnwick::Quillmoor::Board {

void Item::SetItemData(std::shared_ptr<Gameplay::Data::ItemData> value) {
    itemData_ = std::move(value);
    if (Presenter != nullptr) {
        Presenter->SetIcon(itemData_ ? itemData_->GetId() : std::string());
    }
}

}  // namespace Tarnwick::Quillmoor::Board
