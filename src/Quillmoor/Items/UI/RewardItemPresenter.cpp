#include "Quillmoor/Items/UI/RewardItemPresenter.h"

#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Items/IItemsController.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Root/RootContext.h"

void RewardItemPresenter::LoadItem(const Tarnwick::Quillmoor::Gameplay::Data::IItemData* item) {
    model = item;
    if (item != nullptr) {
        ShowIcon(item->ID());
    } else if (ItemIcon) {
        ItemIcon->SetSprite(nullptr);
    }
}

void RewardItemPresenter::LoadItem(std::string_view itemId) {
    ShowIcon(std::string(itemId));
}

void RewardItemPresenter::ShowIcon(const std::string& itemId) {
    if (!ItemIcon) {
        return;
    }
    auto catalog = ItemCatalog ? ItemCatalog : Tarnwick::Quillmoor::Items::ItemSpriteCatalog::OfGameContext();
    if (catalog) {
        ItemIcon->SetSprite(catalog->SpriteForView(itemId));
    }
}

Platform::Ui::Button* RewardItemPresenter::Button() {
    if (!button) {
        button = GetComponent<Platform::Ui::Button>();
    }
    return button.Get();
}

const Tarnwick::Common::Option<std::shared_ptr<Tarnwick::Quillmoor::Items::IItemsController>>&
RewardItemPresenter::ItemsController() {
    if (!*itemsControllerResolved) {
        *itemsControllerResolved = true;
        if (auto controller = Tarnwick::Quillmoor::Root::RootContext::Container()
                                  ->TryResolve<Tarnwick::Quillmoor::Items::IItemsController>()) {
            *itemsController = std::move(controller);
        }
    }
    return *itemsController;
}

void RewardItemPresenter::OnEnable() {
    if (auto* found = Button()) {
        *clickListener = found->OnClick().Subscribe([this] { OnClick(); });
    }
}

void RewardItemPresenter::OnDisable() {
    *clickListener = Platform::Subscription();
}

void RewardItemPresenter::OnClick() {
    if (model == nullptr) {
        return;
    }
    if (!ItemsController().HasValue()) {
        return;
    }
    // The item info screens come with their feature; until then the tap only says which item it was.
    Platform::Engine::Debug::Log("Item info for \"" + model->ID() + "\" is not available yet");
}
