#include "Quillmoor/Gameplay/Tasks/UI/ItemRequirementPresenter.h"

#include <string>
#include <utility>

#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

void ItemRequirementPresenter::Awake() {
    button = GetComponent<Platform::Ui::Button>();
}

void ItemRequirementPresenter::Initialize(std::shared_ptr<const Data::ItemData> item) {
    model = std::move(item);
    if (model) {
        GetGameObject().SetName("ItemRequirement(" + model->Type() + std::to_string(model->Level()) + ")");
    }
    ShowIcon();
}

void ItemRequirementPresenter::HandleItemUpdated(std::shared_ptr<const Data::ItemData> item) {
    model = std::move(item);
    ShowIcon();
}

void ItemRequirementPresenter::ShowIcon() {
    auto* image = ItemImage.Get();
    if (image == nullptr) {
        return;
    }
    if (!model) {
        image->SetSprite(nullptr);
        return;
    }
    if (!ItemCatalog) {
        ItemCatalog = Items::ItemSpriteCatalog::OfGameContext();
    }
    image->SetSprite(ItemCatalog ? ItemCatalog->SpriteForView(model->GetId()) : nullptr);
}

void ItemRequirementPresenter::SetItemReady(bool on) {
    if (auto* indicator = ReadyIndicator.Get()) {
        indicator->SetActive(on);
    }
    readyStateChanged_->Invoke(on);
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
