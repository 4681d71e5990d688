#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Sprite.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Image;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Gameplay::Data {
class IItemData;
}
namespace Tarnwick::Quillmoor::Items {
class IItemDiscoveryController;
class ItemSpriteCatalog;
class StarLevelPresenter;
}  // namespace Tarnwick::Quillmoor::Items

namespace Tarnwick::Quillmoor::Items::UI {

// One level of a chain row: the item's picture (a grey question mark while the player has neither seen
// nor been asked for it), its number or star badge, the arrow to the next level and the highlight.
class ChainLinkPartPresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::Image> Item;
    // The game context's catalog when the template sets none.
    std::shared_ptr<Items::ItemSpriteCatalog> ItemSpriteCatalog;
    Platform::Ui::SpritePtr UndiscoveredIcon;
    Platform::Ui::Color UndiscoveredColor{0.7F, 0.7F, 0.7F, 1.0F};
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> Arrow;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> SelectedObject;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> SelectedObjectBackground;
    Platform::Engine::ObjectRef<Platform::Ui::Text> ItemNumberLabel;
    Platform::Engine::ObjectRef<Items::StarLevelPresenter> StarLevelPresenter;

    // A star item the player may not know of yet is hidden; the entry is not shown again here.
    void SetupWithData(const Gameplay::Data::IItemData& item, const IItemDiscoveryController* discovery,
                       bool shouldShowArrow, bool isSelected, int index, bool isLastItem);
    // A star item shows its badge in place of its number.
    void SetupStarLevel(const Gameplay::Data::IItemData& item, bool isLastItem);
    void SetupHidden();
    void SetActive(bool active);
};

}  // namespace Tarnwick::Quillmoor::Items::UI
