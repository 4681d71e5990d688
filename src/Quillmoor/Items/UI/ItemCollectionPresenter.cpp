/*
 * Rebuilds a list of icons whenever its items change: the old icons are destroyed, new ones are
 * made from the template, and then the listeners are told. The `items` map, keyed by position,
 * records what was made, and ClearItems destroys only what it holds.
 */
#include "Quillmoor/Items/UI/ItemCollectionPresenter.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/Gameplay/Data/IItemData.h"
#include "Quillmoor/Items/UI/IItemPresenter.h"

namespace Tarnwick::Quillmoor::Items::UI {

void ItemCollectionPresenter::HandleCollectionChanged(const ItemList& itemsToShow) {
    ClearItems();
    int position = 0;
    for (const auto& item : itemsToShow) {
        if (item != nullptr) {
            (*items)[position] = CreateItem(*item);
        }
        // Counts null items too, so keys match positions in the given list: for A, null, C the
        // keys are 0 and 2.
        ++position;
    }
    if (onCollectionChanged_->Count() == 0) {
        return;
    }
    CreatedItems created;
    for (const auto& [index, icon] : *items) {
        // Without a template CreateItem returns null, and such entries are kept from the
        // listeners.
        if (icon) {
            created.push_back(icon.Get());
        }
    }
    onCollectionChanged_->Invoke(created);
}

void ItemCollectionPresenter::ClearItems() {
    for (auto& [index, icon] : *items) {
        Platform::Engine::Object::Destroy(icon.Get());
    }
    items->clear();
}

Platform::Engine::GameObject* ItemCollectionPresenter::CreateItem(const Gameplay::Data::IItemData& item) {
    const Platform::Engine::GameObject* original = ItemTemplate.Get();
    if (original == nullptr) {
        return nullptr;
    }
    Platform::Engine::GameObject* icon = Platform::Engine::Object::Instantiate(*original, &ItemsParent());
    // A copy takes over the template's active state, so an inactive template would otherwise give
    // invisible icons.
    icon->SetActive(true);
    // A template without a presenter still yields an icon, just with no item loaded.
    if (auto* presenter = icon->GetComponent<IItemPresenter>()) {
        presenter->LoadItem(&item);
    }
    return icon;
}

Platform::Engine::Transform& ItemCollectionPresenter::ItemsParent() {
    Platform::Engine::Transform* parentOverride = ItemsParentOverride.Get();
    return parentOverride != nullptr ? *parentOverride : GetTransform();
}

}  // namespace Tarnwick::Quillmoor::Items::UI
