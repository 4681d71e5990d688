#pragma once

#include <memory>
#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Shop/UI/ShopPurchaseCreatorUIHandle.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Ui {
class Button;
class Image;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Items {
class ItemSpriteCatalog;
}
namespace Tarnwick::Quillmoor::Items::UI {
class ItemCreatesPresenter;
}
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalog;
}

namespace Tarnwick::Quillmoor::Shop {

// Confirms the purchase of a generator or chest, showing what it produces; a unit an ad buys shows the ad
// icon instead of a price.
class ShopPurchaseCreatorUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<ShopPurchaseCreatorUIHandle, const ShopPurchaseUIResult*> {
public:
    static constexpr std::string_view TypeName = "ShopPurchaseCreatorUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/ShopPurchaseCreatorUIRoot.prefab";
    static constexpr std::string_view CreatesTerm = "Items/Info/Creates";

    ShopPurchaseCreatorUIRoot();
    ShopPurchaseCreatorUIRoot(const ShopPurchaseCreatorUIRoot&) = default;

    // As ShopPurchaseUIRoot's, with "Creates" ("FirstRow", "SecondRow") between the picture and the button.
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> CancelButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> PurchaseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> HeaderLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Image> ItemIcon;
    Platform::Engine::ObjectRef<Platform::Ui::Image> ResourceIcon;
    Platform::Engine::ObjectRef<Platform::Ui::Text> PriceText;
    Platform::Engine::ObjectRef<Items::UI::ItemCreatesPresenter> ItemCreatesPresenter;
    Platform::Ui::SpritePtr AdPlaySprite;
    std::shared_ptr<Items::ItemSpriteCatalog> ItemSpriteCatalog;
    std::shared_ptr<UI::SpriteCatalog> ResourceSpriteCatalog;
    std::shared_ptr<UI::SpriteCatalog> ShopSpriteCatalog;
    Platform::Ui::Color PurchasableResourceIconColor;
    Platform::Ui::Color NotPurchasableResourceIconColor;
    Platform::Ui::Color PurchasablePriceTextColor;
    Platform::Ui::Color NotPurchasablePriceTextColor;

protected:
    void Init() override;
    void HandleAndroidBackButtonPressed() override;
    [[nodiscard]] Platform::Async::Task<const ShopPurchaseUIResult*> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
};

}  // namespace Tarnwick::Quillmoor::Shop
