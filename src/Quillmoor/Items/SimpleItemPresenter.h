#pragma once

#include <memory>
#include <string_view>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Items/UI/IItemPresenter.h"

namespace Platform::Ui {
class Image;
}
namespace Tarnwick::Quillmoor::Items {
class ItemSpriteCatalog;
}

// An item icon: its image shows the item's picture from the item sprite catalog, and the whole object
// hides when there is no item. It can also show a bare sprite.
class SimpleItemPresenter : public Platform::Engine::Component,
                            public Tarnwick::Quillmoor::Items::UI::IItemPresenter {
public:
    // The game context's catalog when the template sets none.
    std::shared_ptr<Tarnwick::Quillmoor::Items::ItemSpriteCatalog> ItemSpriteCatalog;
    Platform::Engine::ObjectRef<Platform::Ui::Image> Icon;

    void LoadItem(const Tarnwick::Quillmoor::Gameplay::Data::IItemData* item) override;
    void LoadItem(std::string_view itemId) override;
    void LoadSprite(Platform::Ui::SpritePtr sprite);
};
