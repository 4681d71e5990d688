#pragma once

#include <memory>
#include <string_view>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Color.h"
#include "Quillmoor/Shop/UI/ShopPurchaseUIHandle.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Ui {
class Button;
class Image;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Items {
class ItemSpriteCatalog;
}
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalog;
}

namespace Tarnwick::Quillmoor::Shop {

// Confirms the purchase of one shop unit: its picture, its price in its currency, and a buy button that
// works only when the player can pay. Cancel, the background and the back key decline.
class ShopPurchaseUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<ShopPurchaseUIHandle, const ShopPurchaseUIResult*> {
public:
    static constexpr std::string_view TypeName = "ShopPurchaseUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/ShopPurchaseUIRoot.prefab";

    ShopPurchaseUIRoot();
    ShopPurchaseUIRoot(const ShopPurchaseUIRoot&) = default;

    // "Background" and "Content" with "HeaderLabel", "ItemIcon", "CancelButton" and "PurchaseButton" (holding
    // "ResourceIcon" and "PriceText").
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> CancelButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> PurchaseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Text> HeaderLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Image> ItemIcon;
    Platform::Engine::ObjectRef<Platform::Ui::Image> ResourceIcon;
    Platform::Engine::ObjectRef<Platform::Ui::Text> PriceText;
    // The game context's catalogs when the template sets none.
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
