#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Sprite.h"

namespace Platform::Engine {
class Transform;
}
namespace Platform::Ui {
class Image;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}
namespace Tarnwick::Quillmoor::Items {
class ItemSpriteCatalog;
}

namespace Tarnwick::Quillmoor::Shop {

// One entry of the collect screen: a resource or an item with its amount.
class ShopCollectPurchaseItemPresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::Image> Icon;
    Platform::Engine::ObjectRef<Platform::Ui::Text> AmountLabel;
    Platform::Ui::SpritePtr EnergySprite;
    Platform::Ui::SpritePtr CoinsSprite;
    Platform::Ui::SpritePtr GemsSprite;
    // The game context's catalog when the template sets none.
    std::shared_ptr<Items::ItemSpriteCatalog> ItemSpriteCatalog;

    void SetupForEnergy(int32_t amount);
    void SetupForCoins(int32_t amount);
    void SetupForGems(int32_t amount);
    void SetupForSingleItem(const Gameplay::Data::IItemData& item, int32_t count);
    // A copy of the icon under `parent`, where the icon is now.
    Platform::Ui::Image* InstantiateIconCopy(Platform::Engine::Transform& parent);

private:
    void Show(const Platform::Ui::SpritePtr& sprite, int32_t amount);
};

}  // namespace Tarnwick::Quillmoor::Shop
