#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"

namespace Tarnwick::Quillmoor::Items {
class ItemSpriteCatalog;
}

namespace Tarnwick::Quillmoor::Teams::Gifting {

class ITeamsGiftingRecommendedItem;

// One item of the request popup: its picture and the helps a request for it needs.
class TeamsGiftingItemSlotPresenter final : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Ui::Image> ItemImage;
    Platform::Engine::ObjectRef<Platform::Ui::Text> HelpAmountLabel;
    // Set in the template; without one the game context's catalogue draws the item.
    std::shared_ptr<Items::ItemSpriteCatalog> ItemSpriteCatalog;

    void Setup(const ITeamsGiftingRecommendedItem& item);
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
