/*
 * Fills a purchase popup's widgets from its handle, for a root type that has the fields named
 * here. CatalogsAndPicture has to run before Price, since it fills the ResourceSpriteCatalog that
 * Price searches for the currency icon. Each widget reference is checked before use, so a template
 * may omit a widget and the rest is still filled.
 */
#pragma once

#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/UI/ShopPurchasePopupParts.h"
#include "Quillmoor/Shop/UI/ShopPurchaseUIHandle.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"

namespace Tarnwick::Quillmoor::Shop {

// The filling both purchase confirmations share, over their fields of the same names.
struct ShopPurchasePopupFill {
    // Catalogs already set on the root win; just the empty ones are fetched from the context, and
    // they stay null if the context has none. PurchaseItem must not be null, as it is dereferenced
    // here.
    template <class TRoot>
    static void CatalogsAndPicture(TRoot& root, const ShopPurchaseUIHandle& handle) {
        if (!root.ItemSpriteCatalog) {
            root.ItemSpriteCatalog = ShopPurchasePopupParts::ContextItemCatalog();
        }
        if (!root.ResourceSpriteCatalog) {
            root.ResourceSpriteCatalog =
                ShopPurchasePopupParts::ContextCatalog(UI::SpriteCatalogInstaller::ResourceSpriteCatalog);
        }
        if (!root.ShopSpriteCatalog) {
            root.ShopSpriteCatalog =
                ShopPurchasePopupParts::ContextCatalog(UI::SpriteCatalogInstaller::ShopSpriteCatalog);
        }
        if (Platform::Ui::Text* header = root.HeaderLabel.Get()) {
            ShopPurchasePopupParts::SetTerm(*header, handle.HeaderTextID());
        }
        const auto icon = ShopPurchasePopupParts::FindItemIcon(
            *handle.PurchaseItem(), root.ShopSpriteCatalog.get(), root.ItemSpriteCatalog.get());
        if (Platform::Ui::Image* image = root.ItemIcon.Get()) {
            image->GetGameObject().SetActive(icon != nullptr);
            image->SetSprite(icon);
        }
    }

    // A free purchase hides the currency icon even when one was found, while PriceText is still
    // written. The button follows HasEnoughResources alone, so a free unit can be bought just when
    // the handle also reports enough.
    template <class TRoot>
    static void Price(TRoot& root, const ShopPurchaseUIHandle& handle) {
        const auto currency = ShopPurchasePopupParts::FindCurrencyIcon(*handle.PurchaseItem(),
                                                                       root.ResourceSpriteCatalog.get());
        const bool enough = handle.HasEnoughResources();
        if (Platform::Ui::Image* image = root.ResourceIcon.Get()) {
            image->GetGameObject().SetActive(currency != nullptr && !handle.IsFreePurchase());
            image->SetSprite(currency);
            image->SetColor(enough ? root.PurchasableResourceIconColor
                                   : root.NotPurchasableResourceIconColor);
        }
        if (Platform::Ui::Text* price = root.PriceText.Get()) {
            price->SetText(handle.LocalizedPriceText());
            price->SetColor(enough ? root.PurchasablePriceTextColor : root.NotPurchasablePriceTextColor);
        }
        if (Platform::Ui::Button* purchase = root.PurchaseButton.Get()) {
            purchase->SetInteractable(enough);
        }
    }
};

}  // namespace Tarnwick::Quillmoor::Shop
