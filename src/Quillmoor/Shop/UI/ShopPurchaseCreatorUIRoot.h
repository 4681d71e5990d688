#pragma once

#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Shop/UI/ShopPurchaseCreatorUIHandle.h"
#include "Quillmoor/Shop/UI/ShopPurchaseUIRootBase.h"

namespace Tarnwick::Quillmoor::Items::UI {
class ItemCreatesPresenter;
}

namespace Tarnwick::Quillmoor::Shop {

// Confirms the purchase of a generator or chest, showing what it produces; a unit an ad buys shows the ad
// icon instead of a price.
class ShopPurchaseCreatorUIRoot final : public ShopPurchaseUIRootBase<ShopPurchaseCreatorUIHandle> {
public:
    static constexpr std::string_view TypeName = "ShopPurchaseCreatorUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/ShopPurchaseCreatorUIRoot.prefab";
    static constexpr std::string_view CreatesTerm = "Items/Info/Creates";

    ShopPurchaseCreatorUIRoot();
    ShopPurchaseCreatorUIRoot(const ShopPurchaseCreatorUIRoot&) = default;

    // As ShopPurchaseUIRoot's, with "Creates" ("FirstRow", "SecondRow") between the picture and the button.
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Items::UI::ItemCreatesPresenter> ItemCreatesPresenter;
    Platform::Ui::SpritePtr AdPlaySprite;

protected:
    void Init() override;
};

}  // namespace Tarnwick::Quillmoor::Shop
