#include "Quillmoor/Shop/UI/ShopPurchaseUIRoot.h"

#include <stdexcept>
#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/UI/ShopPurchasePopupFill.h"
#include "Quillmoor/Shop/UI/ShopPurchasePopupParts.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"

namespace Tarnwick::Quillmoor::Shop {

using Platform::Engine::Vector2;

ShopPurchaseUIRoot::ShopPurchaseUIRoot()
    : PurchasableResourceIconColor(Platform::Ui::Color::White()),
      NotPurchasableResourceIconColor(Platform::Ui::Color::Grey()),
      PurchasablePriceTextColor(Platform::Ui::Color::White()),
      NotPurchasablePriceTextColor(Platform::Ui::Color::Grey()) {}

void ShopPurchaseUIRoot::RegisterTemplate() {
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            const auto parts = ShopPurchasePopupParts::Build(root, Vector2(900, 1000), 80, -330);
            auto& screen = root.AddComponent<ShopPurchaseUIRoot>();
            screen.SetBackground(parts.background);
            screen.SetContent(parts.content);
            screen.HeaderLabel = parts.header;
            screen.ItemIcon = parts.itemIcon;
            screen.CancelButton = parts.cancel;
            screen.PurchaseButton = parts.purchase;
            screen.ResourceIcon = parts.resourceIcon;
            screen.PriceText = parts.price;
        });
}

void ShopPurchaseUIRoot::Init() {
    ShopPurchasePopupFill::CatalogsAndPicture(*this, *UIHandle());
    ShopPurchasePopupFill::Price(*this, *UIHandle());
}

void ShopPurchaseUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* cancel = CancelButton.Get()) {
        cancel->Press();
    }
}

Platform::Async::Task<const ShopPurchaseUIResult*> ShopPurchaseUIRoot::IdleWithResult(
    Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* purchase = PurchaseButton.Get();
    Platform::Ui::Button* cancel = CancelButton.Get();
    if (purchase == nullptr || cancel == nullptr) {
        throw std::logic_error("ShopPurchaseUIRoot needs its purchase and cancel buttons");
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
