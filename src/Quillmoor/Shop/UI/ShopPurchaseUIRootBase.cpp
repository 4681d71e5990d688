/*
 * Implements the behaviour the purchase popups share, from storing the template's widgets to
 * returning the player's answer. SetParts hands over the widgets, ShowPicture and then ShowPrice
 * fill them from the handle, and IdleWithResult waits for the player. The order of the two Show
 * calls matters, because ShowPrice does not fetch the resource catalog itself.
 */
#include "Quillmoor/Shop/UI/ShopPurchaseUIRootBase.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/UI/ShopPurchaseCreatorUIHandle.h"
#include "Quillmoor/Shop/UI/ShopPurchaseUIHandle.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"

namespace Tarnwick::Quillmoor::Shop {

template <class TUIHandle>
ShopPurchaseUIRootBase<TUIHandle>::ShopPurchaseUIRootBase()
    : PurchasableResourceIconColor(Platform::Ui::Color::White()),
      NotPurchasableResourceIconColor(Platform::Ui::Color::Grey()),
      PurchasablePriceTextColor(Platform::Ui::Color::White()),
      NotPurchasablePriceTextColor(Platform::Ui::Color::Grey()) {}

template <class TUIHandle>
void ShopPurchaseUIRootBase<TUIHandle>::SetParts(const ShopPurchasePopupParts::Template& parts) {
    // The this-> prefix is required: the base class depends on TUIHandle, so unqualified lookup
    // does not find its members.
    this->SetBackground(parts.background);
    this->SetContent(parts.content);
    HeaderLabel = parts.header;
    ItemIcon = parts.itemIcon;
    CancelButton = parts.cancel;
    PurchaseButton = parts.purchase;
    ResourceIcon = parts.resourceIcon;
    PriceText = parts.price;
}

template <class TUIHandle>
void ShopPurchaseUIRootBase<TUIHandle>::ShowPicture() {
    // Both handle types bind to ShopPurchaseUIHandle here, so the filling is written once against
    // that type.
    const ShopPurchaseUIHandle& handle = *this->UIHandle();
    // A catalog already set is kept. One the context cannot supply stays null and is asked for
    // again on the next call.
    if (!ItemSpriteCatalog) {
        ItemSpriteCatalog = ShopPurchasePopupParts::ContextItemCatalog();
    }
    if (!ResourceSpriteCatalog) {
        ResourceSpriteCatalog =
            ShopPurchasePopupParts::ContextCatalog(UI::SpriteCatalogInstaller::ResourceSpriteCatalog);
    }
    if (!ShopSpriteCatalog) {
        ShopSpriteCatalog =
            ShopPurchasePopupParts::ContextCatalog(UI::SpriteCatalogInstaller::ShopSpriteCatalog);
    }
    if (Platform::Ui::Text* header = HeaderLabel.Get()) {
        ShopPurchasePopupParts::SetTerm(*header, handle.HeaderTextID());
    }
    const auto icon = ShopPurchasePopupParts::FindItemIcon(*handle.PurchaseItem(), ShopSpriteCatalog.get(),
                                                           ItemSpriteCatalog.get());
    if (Platform::Ui::Image* image = ItemIcon.Get()) {
        image->GetGameObject().SetActive(icon != nullptr);
        image->SetSprite(icon);
    }
}

template <class TUIHandle>
void ShopPurchaseUIRootBase<TUIHandle>::ShowPrice() {
    const ShopPurchaseUIHandle& handle = *this->UIHandle();
    const auto currency =
        ShopPurchasePopupParts::FindCurrencyIcon(*handle.PurchaseItem(), ResourceSpriteCatalog.get());
    const bool enough = handle.HasEnoughResources();
    if (Platform::Ui::Image* image = ResourceIcon.Get()) {
        // A free purchase shows no currency icon even if one was found; the price text stays.
        image->GetGameObject().SetActive(currency != nullptr && !handle.IsFreePurchase());
        image->SetSprite(currency);
        image->SetColor(enough ? PurchasableResourceIconColor : NotPurchasableResourceIconColor);
    }
    if (Platform::Ui::Text* price = PriceText.Get()) {
        price->SetText(handle.LocalizedPriceText());
        price->SetColor(enough ? PurchasablePriceTextColor : NotPurchasablePriceTextColor);
    }
    if (Platform::Ui::Button* purchase = PurchaseButton.Get()) {
        // This follows the handle's flag alone, so a free purchase must also be created with
        // hasEnoughResources true for the button to work.
        purchase->SetInteractable(enough);
    }
}

template <class TUIHandle>
void ShopPurchaseUIRootBase<TUIHandle>::HandleAndroidBackButtonPressed() {
    // Pressing the button, instead of setting an answer here, leaves IdleWithResult as the one
    // place that produces the result.
    if (Platform::Ui::Button* cancel = CancelButton.Get()) {
        cancel->Press();
    }
}

template <class TUIHandle>
Platform::Async::Task<const ShopPurchaseUIResult*> ShopPurchaseUIRootBase<TUIHandle>::IdleWithResult(
    Platform::Async::CancellationToken ct) {
    const bool confirmed =
        co_await this->OnConfirmOrDismissAsync(PurchaseButton.Get(), CancelButton.Get(), std::move(ct));
    co_return confirmed ? ShopPurchaseUIResult::PURCHASE : ShopPurchaseUIResult::CANCEL;
}

// The member bodies live in this source file, so each handle type needs an instantiation here; a
// popup with a new handle type fails to link without one.
template class ShopPurchaseUIRootBase<ShopPurchaseUIHandle>;
template class ShopPurchaseUIRootBase<ShopPurchaseCreatorUIHandle>;

}  // namespace Tarnwick::Quillmoor::Shop
