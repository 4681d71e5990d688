#include "Quillmoor/Shop/UI/ShopPurchaseCreatorUIRoot.h"

#include <stdexcept>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/TextAnchor.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/Items/UI/ItemCreatesPresenter.h"
#include "Quillmoor/Shop/UI/ShopPopupLayout.h"
#include "Quillmoor/Shop/UI/ShopPurchasePopupFill.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"

namespace Tarnwick::Quillmoor::Shop {

using Platform::Engine::Vector2;
using Platform::Ui::UiFactory;

namespace {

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

ShopPurchaseCreatorUIRoot::ShopPurchaseCreatorUIRoot()
    : AdPlaySprite(Platform::Ui::Sprite::Create("Icons/Ad")),
      PurchasableResourceIconColor(Platform::Ui::Color::White()),
      NotPurchasableResourceIconColor(Platform::Ui::Color::Grey()),
      PurchasablePriceTextColor(Platform::Ui::Color::White()),
      NotPurchasablePriceTextColor(Platform::Ui::Color::Grey()) {}

void ShopPurchaseCreatorUIRoot::RegisterTemplate() {
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            const auto parts = ShopPurchasePopupParts::Build(root, Vector2(900, 1300), 300, -480);
            auto& screen = root.AddComponent<ShopPurchaseCreatorUIRoot>();
            screen.SetBackground(parts.background);
            screen.SetContent(parts.content);
            screen.HeaderLabel = parts.header;
            screen.ItemIcon = parts.itemIcon;
            screen.CancelButton = parts.cancel;
            screen.PurchaseButton = parts.purchase;
            screen.ResourceIcon = parts.resourceIcon;
            screen.PriceText = parts.price;

            auto& panel = *parts.panel;
            auto& block = UiFactory::CreateRect(panel, "Creates", Vector2(820, 380));
            block.SetAnchoredPosition(Vector2(0, -90));
            ShopPopupLayout::Label(block, "Title", CreatesTerm, "Creates", ShopPopupLayout::BodySize,
                                   Vector2(800, 64), Vector2(0, 150));
            auto& creates = block.GetGameObject().AddComponent<Items::UI::ItemCreatesPresenter>();
            creates.FirstRow = &Row(block, "FirstRow", 40);
            creates.SecondRow = &Row(block, "SecondRow", -100);
            auto& holder = UiFactory::CreateRect(block, "CreatesItem", Vector2(110, 110));
            auto& entry = holder.GetGameObject().AddComponent<SimpleItemPresenter>();
            entry.Icon = &UiFactory::CreateImage(holder, "Icon", Vector2(110, 110));
            holder.GetGameObject().SetActive(false);
            creates.ItemPresenterTemplate = &entry;
            screen.ItemCreatesPresenter = &creates;
        });
}

void ShopPurchaseCreatorUIRoot::Init() {
    const ShopPurchaseCreatorUIHandle& handle = *UIHandle();
    ShopPurchasePopupFill::CatalogsAndPicture(*this, handle);
    if (handle.IsPurchasableByAd()) {
        if (Platform::Ui::Image* icon = ResourceIcon.Get()) {
            icon->GetGameObject().SetActive(true);
            icon->SetSprite(AdPlaySprite);
        }
        if (Platform::Ui::Text* price = PriceText.Get()) {
            price->GetGameObject().SetActive(false);
        }
    } else {
        ShopPurchasePopupFill::Price(*this, handle);
    }
    if (Items::UI::ItemCreatesPresenter* creates = ItemCreatesPresenter.Get();
        creates != nullptr && handle.PurchaseItemData()) {
        creates->Setup(*handle.PurchaseItemData());
    }
}

void ShopPurchaseCreatorUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* cancel = CancelButton.Get()) {
        cancel->Press();
    }
}

Platform::Async::Task<const ShopPurchaseUIResult*> ShopPurchaseCreatorUIRoot::IdleWithResult(
    Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* purchase = PurchaseButton.Get();
    Platform::Ui::Button* cancel = CancelButton.Get();
    if (purchase == nullptr || cancel == nullptr) {
        throw std::logic_error("ShopPurchaseCreatorUIRoot needs its purchase and cancel buttons");
    }
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    Platform::Async::CancellationTokenSource idle =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct);
    const int ended = co_await Platform::Async::WhenAny(purchase->OnClickAsync(idle.Token()),
                                                        cancel->OnClickAsync(idle.Token()),
                                                        OnBackgroundClickAsync(idle.Token()));
    idle.Cancel();
    ThrowIfDestroyed(self);
    co_return ended == 0 ? ShopPurchaseUIResult::PURCHASE : ShopPurchaseUIResult::CANCEL;
}

}  // namespace Tarnwick::Quillmoor::Shop
