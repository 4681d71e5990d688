#pragma once

#include <memory>

#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Color.h"
#include "Quillmoor/Shop/UI/ShopPurchasePopupParts.h"
#include "Quillmoor/Shop/UI/ShopPurchaseUIResult.h"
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

// What both purchase confirmations are made of: the unit's picture under its title, its price on a buy
// button that works only when the player can pay, and the answer: buy, or cancel by the cancel button, the
// background or the back key. Made for ShopPurchaseUIHandle and ShopPurchaseCreatorUIHandle.
template <class TUIHandle>
class ShopPurchaseUIRootBase
    : public Tarnwick::UI::UIRootWithResultBase<TUIHandle, const ShopPurchaseUIResult*> {
public:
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
    ShopPurchaseUIRootBase();
    ShopPurchaseUIRootBase(const ShopPurchaseUIRootBase&) = default;

    // Takes the template's frame, title, picture, buttons and price.
    void SetParts(const ShopPurchasePopupParts::Template& parts);
    // The catalogs, the title and the unit's picture.
    void ShowPicture();
    // The currency icon and price text, coloured by whether the player can pay; the buy button works only
    // then.
    void ShowPrice();

    void HandleAndroidBackButtonPressed() override;
    [[nodiscard]] Platform::Async::Task<const ShopPurchaseUIResult*> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
};

}  // namespace Tarnwick::Quillmoor::Shop
