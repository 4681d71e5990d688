/*
 * Shows one shop unit and turns a tap on its button into a purchase attempt. One Setup overload
 * stores the services and the other the unit to sell. UpdateVisuals draws the unit it is given and
 * needs only the aggregate, while WaitForPurchaseAttempt sells the stored unit and needs both
 * overloads to have run. A missing setup is logged as a warning, whereas a missing button makes
 * the purchase wait throw.
 */
#include "Quillmoor/Shop/UI/ShopItemPresenter.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopDataVariablesExtensions.h"
#include "Quillmoor/Shop/ShopManager.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlock.h"
#include "Quillmoor/Utilities/LocalizeExtensions.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

// Parts of the template may be unset; both helpers skip those, so callers need no test of their
// own.
void SetActive(const Platform::Engine::ObjectRef<Platform::Engine::GameObject>& object, bool active) {
    if (object.Get() != nullptr) {
        object->SetActive(active);
    }
}

template <class T>
void SetActiveOf(const Platform::Engine::ObjectRef<T>& component, bool active) {
    if (component.Get() != nullptr) {
        component->GetGameObject().SetActive(active);
    }
}

}  // namespace

void ShopItemPresenter::Setup(std::shared_ptr<ShopAggregate> shopAggregate,
                              std::shared_ptr<IShopFlowController> shopFlowController,
                              std::shared_ptr<UIBlock::IUIBlockController> uiBlockController) {
    this->shopAggregate = std::move(shopAggregate);
    this->shopFlowController = std::move(shopFlowController);
    this->uiBlockController = std::move(uiBlockController);
}

void ShopItemPresenter::Setup(std::shared_ptr<ShopDataVariables> shopData) {
    this->shopData = std::move(shopData);
}

// Handles a single tap: the result holds the unit if it was bought and is empty otherwise, so the
// next tap needs a new call.
Platform::Async::Task<ShopUnitViewResult> ShopItemPresenter::WaitForPurchaseAttempt(
    Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* button = Button.Get();
    if (button == nullptr) {
        throw std::logic_error("ShopItemPresenter needs its button");
    }
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    co_await button->OnClickAsync(ct);
    // The view can be destroyed during the wait. Stopping here keeps the code below from reading
    // members of a dead object, and callers see it as a cancellation.
    if (!self) {
        throw Platform::Async::OperationCanceledException();
    }
    // Held while the product popup is open, so the page behind it takes no taps.
    struct Release {
        std::shared_ptr<UIBlock::UIBlock> block;
        // Runs on every way out, including the early return and an exception from the popup, so
        // the page does not stay blocked.
        ~Release() {
            if (block) {
                block->Dispose();
            }
        }
    } release;
    for (const auto& blocks : uiBlockController) {
        release.block = blocks->SetState(UIBlock::UIBlockState::Blocked, "WaitForPurchaseAttempt");
    }
    if (!shopFlowController.HasValue() || !shopData.HasValue()) {
        TWDebug::LogWarning("ShopItemPresenter is not setup.");
        co_return ShopUnitViewResult();
    }
    const auto unit = shopData.GetOrElse(nullptr);
    auto shown = shopFlowController.GetOrElse(nullptr)->ShowProductUI(unit, ct);
    const bool bought = co_await shown;
    co_return bought ? ShopUnitViewResult(unit) : ShopUnitViewResult();
}

void ShopItemPresenter::UpdateVisuals(const ShopDataVariables& unit) {
    if (!shopAggregate) {
        TWDebug::LogWarning("ShopItemPresenter is not setup.");
        return;
    }
    // Zero remaining means sold out only for a finite unit with an itemCount of at least 1: 0 left
    // of 5 is out of stock, 0 left with an itemCount of 0 is not.
    const bool inStock = unit.itemsRemaining > 0 || unit.itemCount < 1 || unit.IsInfinite;
    // The amount comes from the aggregate's saved data, not from `unit`; without saved data it
    // stays 0 and the amount badge is hidden.
    int32_t count = 0;
    if (shopAggregate->ContainsResources(unit.shopDataName)) {
        if (const auto saved = shopAggregate->GetShopUnitData(unit.shopDataName)) {
            count = saved->itemCount;
        }
    }

    if (ItemIconImage.Get() != nullptr) {
        ItemIconImage->SetSprite(FindIcon(unit));
    }
    // Hidden first and shown again only for a finite unit in stock, so a reused view does not keep
    // the old text.
    SetActive(ExtraInfoObject, false);
    if (count >= 1 && AmountOfItems.Get() != nullptr) {
        AmountOfItems->SetText(std::to_string(count));
    }
    SetActive(AmountInfoObject, count >= 1);
    if (Button.Get() != nullptr) {
        Button->SetInteractable(shopAggregate->CanPurchase(unit));
    }

    if (unit.IsInfinite) {
        SetActive(OutOfStockObject, false);
    } else {
        if (inStock) {
            // Shown first: a hidden text is not localised again, and would keep its old number.
            SetActive(ExtraInfoObject, true);
            if (ExtraInfoText.Get() != nullptr) {
                Utilities::LocalizeExtensions::SetParameterValue(*ExtraInfoText, AmountParameter,
                                                                 std::to_string(unit.itemsRemaining), true);
            }
        }
        SetActive(BuyButtonSceneObject, inStock);
        SetActive(OutOfStockObject, !inStock);
    }

    // A unit payable with an ad shows the play icon in place of the price text.
    if (shopAggregate->IsProductPurchasableWithAd(unit)) {
        if (CurrencyIconImage.Get() != nullptr) {
            CurrencyIconImage->SetSprite(AdPlaySprite);
        }
        SetActiveOf(CurrencyIconImage, true);
        SetActiveOf(BuyButtonText, false);
    } else {
        const std::string code = unit.CurrencyCode.GetOrElse(std::string());
        const auto saved = shopAggregate->GetShopUnitData(unit.shopDataName);
        // The currency icon needs a known code, saved data and a cost above 0; otherwise the
        // localized cost stands alone. SC takes the coin sprite and HC the gem sprite.
        const bool priced = (code == "HC" || code == "SC") && saved && shopAggregate->GetCost(*saved) > 0;
        SetActiveOf(CurrencyIconImage, priced);
        if (priced && CurrencyIconImage.Get() != nullptr && ShopManager::instance != nullptr) {
            CurrencyIconImage->SetSprite(code == "SC" ? ShopManager::instance->coinSprite
                                                      : ShopManager::instance->gemSprite);
        }
        // A reused view may have shown an ad unit before.
        SetActiveOf(BuyButtonText, true);
        if (BuyButtonText.Get() != nullptr) {
            BuyButtonText->SetText(shopAggregate->GetLocalizedCost(unit));
        }
    }

    UITagLabel tag = UITagLabel::None;
    // If there are several settings the last one decides; with none the tag stays None and both
    // labels are hidden.
    for (const auto& settings : shopAggregate->GetShopUnitSettings(unit.shopDataName)) {
        tag = ShopDataVariablesExtensions::GetUITagLabel(settings);
    }
    SetActive(BestValueTagLabel, tag == UITagLabel::BestValue);
    SetActive(PopularTagLabel, tag == UITagLabel::Popular);
}

// Tries the shop catalog by shopDataName, then the item catalog by shopDataName and last by
// itemDataName. An entry with an empty sprite counts as a miss, so the search goes on. When all
// fail it logs the names and returns null, which UpdateVisuals hands to the image.
Platform::Ui::SpritePtr ShopItemPresenter::FindIcon(const ShopDataVariables& unit) const {
    UI::SpriteCatalog* shopSprites =
        ShopManager::instance != nullptr ? ShopManager::instance->ShopSpriteCatalog.get() : nullptr;
    Items::ItemSpriteCatalog* itemSprites =
        ShopManager::instance != nullptr ? ShopManager::instance->ItemSpriteCatalog.get() : nullptr;
    Platform::Ui::SpritePtr sprite;
    if (shopSprites != nullptr && shopSprites->TryGetValue(unit.shopDataName, sprite) && sprite) {
        return sprite;
    }
    if (itemSprites != nullptr && ((itemSprites->TryResolve(unit.shopDataName, sprite) && sprite) ||
                                   (itemSprites->TryResolve(unit.itemDataName, sprite) && sprite))) {
        return sprite;
    }
    const std::string shopCatalog = UI::SpriteCatalogInstaller::ShopSpriteCatalog;
    const std::string itemCatalog = UI::SpriteCatalogInstaller::ItemSpriteCatalog;
    TWDebug::LogError("Couldn't find a sprite for '" + unit.shopDataName + "'/'" + unit.itemDataName + "'");
    TWDebug::LogError(shopCatalog + " doesn't contain '" + unit.shopDataName + "'");
    TWDebug::LogError(itemCatalog + " doesn't contain '" + unit.shopDataName + "'");
    TWDebug::LogError(itemCatalog + " doesn't contain '" + unit.itemDataName + "'");
    return nullptr;
}

}  // namespace Tarnwick::Quillmoor::Shop
