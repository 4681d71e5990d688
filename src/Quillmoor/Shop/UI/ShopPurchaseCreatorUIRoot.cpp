/*
 * Builds and fills the purchase popup for items that produce other items. RegisterTemplate stores
 * a builder under TemplateKey; the builder adds the common popup parts, a "Creates" block with two
 * rows, and a hidden entry that serves as the rows' model. Init then reads the handle to choose
 * between the ad icon and the price, and passes the item's data to the block.
 */
#include "Quillmoor/Shop/UI/ShopPurchaseCreatorUIRoot.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/Items/UI/ItemCreatesPresenter.h"
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"

namespace Tarnwick::Quillmoor::Shop {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

namespace {

// A centred 800 x 120 strip at height y from the parent's centre. Forced expansion is off, so
// entries stay together in the middle; six entries 110 wide with gaps of 20 take 760 of the 800.
Platform::Ui::HorizontalLayoutGroup& Row(Platform::Ui::RectTransform& parent, const std::string& name,
                                         float y) {
    auto& rect = UiFactory::CreateRect(parent, name, Vector2(800, 120));
    rect.SetAnchoredPosition(Vector2(0, y));
    auto& layout = rect.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
    layout.SetSpacing(20);
    layout.SetChildAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return layout;
}

}  // namespace

// The ad sprite is set here, so the template builder does not have to supply it.
ShopPurchaseCreatorUIRoot::ShopPurchaseCreatorUIRoot()
    : AdPlaySprite(Platform::Ui::Sprite::Create("Icons/Ad")) {}

void ShopPurchaseCreatorUIRoot::RegisterTemplate() {
    // Makes repeated calls harmless: the template is registered once per key.
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            // The screen and the block below depend on these parts, so they are built first; panel
            // is dereferenced without a check and must be filled.
            const auto parts = ShopPurchasePopupParts::Build(root, Vector2(900, 1300), 300, -480);
            auto& screen = root.AddComponent<ShopPurchaseCreatorUIRoot>();
            screen.SetParts(parts);

            auto& panel = *parts.panel;
            auto& block = UiFactory::CreateRect(panel, "Creates", Vector2(820, 380));
            block.SetAnchoredPosition(Vector2(0, -90));
            ShopPopupLayout::Label(block, "Title", CreatesTerm, "Creates", ShopPopupLayout::BodySize,
                                   Vector2(800, 64), Vector2(0, 150));
            auto& creates = block.GetGameObject().AddComponent<Items::UI::ItemCreatesPresenter>();
            // The rows are 120 high, so at 40 and -100 they span 100 to -20 and -40 to -160, which
            // leaves 20 between them and keeps both inside the 380-high block.
            creates.FirstRow = &Row(block, "FirstRow", 40);
            creates.SecondRow = &Row(block, "SecondRow", -100);
            auto& holder = UiFactory::CreateRect(block, "CreatesItem", Vector2(110, 110));
            auto& entry = holder.GetGameObject().AddComponent<SimpleItemPresenter>();
            entry.Icon = &UiFactory::CreateImage(holder, "Icon", Vector2(110, 110));
            // The entry is a model for ItemCreatesPresenter and must not show up in the popup
            // itself.
            holder.GetGameObject().SetActive(false);
            creates.ItemPresenterTemplate = &entry;
            screen.ItemCreatesPresenter = &creates;
        });
}

// Needs the handle to be set beforehand, as it is dereferenced without a check.
void ShopPurchaseCreatorUIRoot::Init() {
    const ShopPurchaseCreatorUIHandle& handle = *UIHandle();
    ShowPicture();
    if (handle.IsPurchasableByAd()) {
        if (Platform::Ui::Image* icon = ResourceIcon.Get()) {
            // The icon's object may be inactive, so it is switched on as well as given the ad
            // sprite.
            icon->GetGameObject().SetActive(true);
            icon->SetSprite(AdPlaySprite);
        }
        if (Platform::Ui::Text* price = PriceText.Get()) {
            // An ad purchase has no price to read, so the text is hidden and the icon stands
            // alone.
            price->GetGameObject().SetActive(false);
        }
    } else {
        ShowPrice();
    }
    if (Items::UI::ItemCreatesPresenter* creates = ItemCreatesPresenter.Get();
        creates != nullptr && handle.PurchaseItemData()) {
        creates->Setup(*handle.PurchaseItemData());
    }
}

}  // namespace Tarnwick::Quillmoor::Shop
