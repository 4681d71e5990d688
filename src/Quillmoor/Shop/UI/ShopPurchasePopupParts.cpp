/*
 * Lays out the shared widgets of the purchase popups and looks up the sprites and terms that fill
 * them. Build returns raw pointers to objects in the root's hierarchy, which the caller stores in
 * its screen component. The sprite lookups report a miss by returning null, and the code that
 * fills the popup then hides the image. No state is kept here between calls.
 */
#include "Quillmoor/Shop/UI/ShopPurchasePopupParts.h"

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"

namespace Tarnwick::Quillmoor::Shop {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

ShopPurchasePopupParts::Template ShopPurchasePopupParts::Build(Platform::Engine::GameObject& root,
                                                               Vector2 panelSize, float iconY,
                                                               float buttonY) {
    const ShopPopupFrame frame = ShopPopupLayout::Frame(root, panelSize);
    Template parts;
    parts.background = frame.background;
    parts.content = frame.content;
    parts.panel = frame.panel;
    // The header is sized and placed from the panel: a 900 by 1000 panel gives a width of 900 -
    // 220 = 680 and a y of 1000 / 2 - 90 = 410.
    parts.header = &ShopPopupLayout::Label(*frame.panel, "HeaderLabel", {}, "", ShopPopupLayout::TitleSize,
                                           Vector2(panelSize.x - 220, 110), Vector2(0, panelSize.y / 2 - 90));
    parts.itemIcon = &UiFactory::CreateImage(*frame.panel, "ItemIcon", Vector2(300, 300));
    parts.itemIcon->GetRectTransform()->SetAnchoredPosition(Vector2(0, iconY));
    parts.itemIcon->SetPreserveAspect(true);
    parts.cancel = &ShopPopupLayout::CloseButton(*frame.panel, panelSize);
    // The shared close button serves as the cancel button here, so it takes the name this template
    // uses.
    parts.cancel->GetGameObject().SetName("CancelButton");
    parts.purchase = &ShopPopupLayout::Button(*frame.panel, "PurchaseButton", {}, "", Vector2(0, buttonY),
                                              Vector2(460, 150));
    // The price sits on the button: icon, then amount.
    if (auto* label = parts.purchase->GetGameObject().GetComponentInChildren<Platform::Ui::Text>()) {
        // The button's own text has to go before PriceText is created below; a search by type made
        // later could return the price label instead.
        Platform::Engine::Object::DestroyImmediate(&label->GetGameObject());
    }
    auto& button = *parts.purchase->GetRectTransform();
    parts.resourceIcon = &UiFactory::CreateImage(button, "ResourceIcon", Vector2(90, 90));
    parts.resourceIcon->GetRectTransform()->SetAnchoredPosition(Vector2(-120, 0));
    parts.resourceIcon->SetPreserveAspect(true);
    parts.price = &UiFactory::CreateText(button, "PriceText", "", 56, Vector2(260, 110));
    parts.price->GetRectTransform()->SetAnchoredPosition(Vector2(50, 0));
    parts.price->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    parts.price->SetSupportRichText(true);
    return parts;
}

// Each step needs both a hit and a non-null sprite, so an empty entry falls through to the next
// key. With shopDataName "chest_pack" and itemDataName "chest", a sprite stored just under "chest"
// is found by the third lookup. A null catalog skips its lookups, and with both null the error is
// still logged.
Platform::Ui::SpritePtr ShopPurchasePopupParts::FindItemIcon(const ShopDataVariables& unit,
                                                             UI::SpriteCatalog* shopSprites,
                                                             Items::ItemSpriteCatalog* itemSprites) {
    Platform::Ui::SpritePtr sprite;
    if (shopSprites != nullptr && shopSprites->TryGetValue(unit.shopDataName, sprite) && sprite) {
        return sprite;
    }
    if (itemSprites != nullptr) {
        if (itemSprites->TryResolve(unit.shopDataName, sprite) && sprite) {
            return sprite;
        }
        if (itemSprites->TryResolve(unit.itemDataName, sprite) && sprite) {
            return sprite;
        }
    }
    TWDebug::LogError("Couldn't find a icon with given key: \"" + unit.shopDataName + "\" or \"" +
                      unit.itemDataName + "\"");
    return nullptr;
}

Platform::Ui::SpritePtr ShopPurchasePopupParts::FindCurrencyIcon(const ShopDataVariables& unit,
                                                                 UI::SpriteCatalog* resourceSprites) {
    Platform::Ui::SpritePtr sprite;
    // HasValue is tested before the code is read, so the GetOrElse fallback is not used. A unit
    // without a currency returns null without logging an error.
    if (resourceSprites == nullptr || !unit.CurrencyCode.HasValue() ||
        !resourceSprites->TryGetValue(unit.CurrencyCode.GetOrElse(""), sprite)) {
        return nullptr;
    }
    return sprite;
}

std::shared_ptr<UI::SpriteCatalog> ShopPurchasePopupParts::ContextCatalog(std::string_view id) {
    // Without a container the result is null, which the sprite lookups above accept as a catalog.
    const auto container = Root::RootContext::Container();
    return container ? container->TryResolveId<UI::SpriteCatalog>(std::string(id)) : nullptr;
}

std::shared_ptr<Items::ItemSpriteCatalog> ShopPurchasePopupParts::ContextItemCatalog() {
    return Items::ItemSpriteCatalog::OfGameContext();
}

void ShopPurchasePopupParts::SetTerm(Platform::Ui::Text& label, const std::string& term) {
    // Reusing the Localize component already on the label keeps a second one from being added when
    // the term is set again.
    auto* localize = label.GetGameObject().GetComponent<Platform::Localization::Localize>();
    if (localize == nullptr) {
        label.GetGameObject().AddComponent<Platform::Localization::Localize>(term);
    } else {
        localize->SetTerm(term);
    }
}

}  // namespace Tarnwick::Quillmoor::Shop
