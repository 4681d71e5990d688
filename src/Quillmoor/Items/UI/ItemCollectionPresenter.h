#pragma once

#include <map>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Items/UI/IItemCollectionPresenter.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine

namespace Tarnwick::Quillmoor::Items::UI {

// A plain row of item icons, one copy of ItemTemplate per item, made under ItemsParent. The template's
// object carries an IItemPresenter that loads its item.
class ItemCollectionPresenter : public Platform::Engine::Component, public IItemCollectionPresenter {
public:
    using CreatedItems = std::vector<Platform::Engine::GameObject*>;

    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ItemTemplate;
    // When set the icons go there rather than under the presenter.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> ItemsParentOverride;

    // Raised after each change with the icons made, in item order.
    [[nodiscard]] Platform::Event<const CreatedItems&>& OnCollectionChanged() {
        return *onCollectionChanged_;
    }

    void HandleCollectionChanged(const ItemList& itemsToShow) override;
    virtual void ClearItems();
    // Null when there is no template.
    virtual Platform::Engine::GameObject* CreateItem(const Gameplay::Data::IItemData& item);

    [[nodiscard]] Platform::Engine::Transform& ItemsParent();
    // The icon at each position.
    [[nodiscard]] const std::map<int, Platform::Engine::ObjectRef<Platform::Engine::GameObject>>& Items()
        const {
        return *items;
    }

protected:
    Platform::Engine::RuntimeOnly<std::map<int, Platform::Engine::ObjectRef<Platform::Engine::GameObject>>>
        items;

private:
    Platform::Engine::RuntimeOnly<Platform::Event<const CreatedItems&>> onCollectionChanged_;
};

}  // namespace Tarnwick::Quillmoor::Items::UI
