/*
 * Runs the shop's screens as coroutines: a flow opens a screen, waits for its answer and acts on
 * it. The shop and product flows push a name on navigation_ when they start and a local guard pops
 * it on the way out; the analytics contexts are read from that stack. ShowShop passes bought units
 * to ShowShopPurchaseCollectPopup, ShowProductUI buys directly or through BuyWithAd, and
 * ShowOutOfResourcesFlow may lead into ShowShop. Flows use members after their waits, so the
 * controller has to outlive its running tasks.
 */
#include "Quillmoor/Shop/ShopFlowController.h"

#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Bundle/IBundleControllerReadOnly.h"
#include "Quillmoor/Bundle/NoBundleOffers.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/GameSave/Commands/Shop/MarkShopTheFirstTimeSeenCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyShopSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerResources/INotEnoughCoinsController.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"
#include "Quillmoor/Shop/IShopAnalyticsController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopFocusCategorySignal.h"
#include "Quillmoor/Shop/ShopManager.h"
#include "Quillmoor/Shop/UI/OutOfResourcesUIRoot.h"
#include "Quillmoor/Shop/UI/ShopAdFailedUIRoot.h"
#include "Quillmoor/Shop/UI/ShopCollectPurchaseUIHandle.h"
#include "Quillmoor/Shop/UI/ShopCollectPurchaseUIRoot.h"
#include "Quillmoor/Shop/UI/ShopPurchaseCreatorUIRoot.h"
#include "Quillmoor/Shop/UI/ShopPurchaseUIRoot.h"
#include "Quillmoor/Shop/UI/ShopUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlock.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using OutOfResources = PlayerResources::OutOfResourcesResult;
using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

// Makes a missing service fail at construction, with a message such as "ShopFlowController needs
// the save", instead of at its first use in a flow.
template <class T>
void Require(const std::shared_ptr<T>& value, const char* what) {
    if (!value) {
        throw std::invalid_argument(std::string("ShopFlowController needs ") + what);
    }
}

}  // namespace

// The checks read s_, as the parameter has been moved from by then. The ads, UI blocks, bundle
// views and dynamic bundles are not demanded here; the code that dereferences them tests them
// first.
ShopFlowController::ShopFlowController(Services services) : s_(std::move(services)) {
    Require(s_.analytics, "the shop analytics");
    Require(s_.shop, "the shop queries");
    Require(s_.saves, "the save");
    Require(s_.uiRoots, "the screens");
    Require(s_.signalBus, "the signal bus");
    Require(s_.itemSettings, "the item definitions");
    Require(s_.notEnoughCoins, "the coin offer");
}

std::string ShopFlowController::GetPurchaseContext() const {
    std::string context;
    // Walks from the back, where the newest name is: with "ShopButton" pushed first and
    // "ProductUI" second the result is "ProductUI/ShopButton". With no open flow it is empty.
    for (auto entry = navigation_.rbegin(); entry != navigation_.rend(); ++entry) {
        context += (context.empty() ? "" : "/") + *entry;
    }
    return context;
}

// Takes off the newest entry whatever its name, so it relies on flows ending in the reverse order
// of their start. The test matters because pop_back on an empty vector is undefined.
void ShopFlowController::Pop() {
    if (!navigation_.empty()) {
        navigation_.pop_back();
    }
}

Tarnwick::Common::Option<std::string> ShopFlowController::ResolveShopSectionName(
    const std::string& resourceCode) {
    if (resourceCode == "EN") {
        return std::string("Energy");
    }
    if (resourceCode == "SC") {
        return std::string("Coins");
    }
    if (resourceCode == "HC") {
        return std::string("Gems");
    }
    // The match is exact and case-sensitive. ShowOutOfResourcesFlow passes this empty option on,
    // so the shop is then asked for without a target section.
    return {};
}

std::string ShopFlowController::SourceName(ShopNavigationSource source) {
    switch (source) {
        case ShopNavigationSource::OutOfResourcesPopup:
            return "OutOfResourcesPopup";
        case ShopNavigationSource::ShopButton:
            return "ShopButton";
        case ShopNavigationSource::EnergyHUD:
            return "EnergyHUD";
        case ShopNavigationSource::GemsHUD:
            return "GemsHUD";
        case ShopNavigationSource::GoldHUD:
            return "GoldHUD";
    }
    // A value outside the listed ones is named by its number, so the context still gets an entry
    // to push and pop.
    return std::to_string(static_cast<int32_t>(source));
}

// ---- The shop screen

Task<> ShopFlowController::ShowShop(Tarnwick::Common::Option<std::string> targetSection,
                                    ShopNavigationSource source, CancellationToken ct) {
    // Pushed before the context is read, so the context begins with this flow's own source.
    Push(SourceName(source));
    // A guard, not a call at the end, because the flow can also leave by an exception from a wait
    // or by its frame being destroyed. The shop counts as open until then, which includes the
    // collect popups after it was closed.
    struct Leave {
        ShopFlowController& flow;
        ~Leave() {
            flow.isShopOpen_ = false;
            flow.Pop();
        }
    } leave{*this};
    // Kept as a copy so that the open and close reports carry the same context, whatever was
    // pushed or popped during the wait.
    const std::string context = GetPurchaseContext();
    s_.analytics->SendOpenShopUIAction(context, targetSection);
    const auto save = s_.saves->GetReadOnlySave();
    const auto shopSave = save ? save->ShopSave().GetOrElse(nullptr) : nullptr;
    // A missing save or shop save counts as not seen yet. The mark is made before the screen is
    // shown, so it does not depend on how the visit ends.
    if (!shopSave || !shopSave->HasSeenShopTheFirstTime()) {
        GameSave::General::Commands::Shop::MarkShopTheFirstTimeSeenCommand seen;
        s_.saves->ModifySave(seen, true);
    }
    isShopOpen_ = true;
    // The frame keeps only the handle's tasks: holding the handle across the waits would keep its
    // completions alive from inside this frame, so a screen dropped at exit would never drop the frame.
    Task<ShopUIResult> answered;
    Task<> hidden;
    {
        const auto handle = s_.uiRoots->ShowUI<ShopUIRoot>(
            std::make_shared<ShopUIHandle>(s_.shopController, ShopManager::instance, s_.container.lock(),
                                           s_.bundles, s_.dynamicBundles, s_.time, s_.shop, targetSection,
                                           s_.signalBus, s_.uiBlocks, s_.sectionFilter),
            ct, {}, true);
        // Both tasks are taken before the handle goes out of scope: one brings the player's
        // result, the other is waited for at the very end.
        answered = handle->OnResult();
        hidden = handle->OnComplete();
    }
    const ShopUIResult result = co_await answered;
    // Listeners hear of the closing before the collect popups are shown, while IsShopOpen still
    // answers true.
    shopClosed_.Invoke();
    s_.analytics->SendCloseShopUIAction(context, targetSection);
    // Shown one after another: the next popup opens when the wait for the previous one is over.
    // With nothing bought the loop is skipped.
    for (const auto& bought : result.BoughtShopDataVariables) {
        auto collecting = ShowShopPurchaseCollectPopup(bought, ct);
        co_await collecting;
    }
    co_await hidden;
}

// ---- The product popup

Task<bool> ShopFlowController::ShowProductUI(std::shared_ptr<ShopDataVariables> unit, CancellationToken ct) {
    if (!unit) {
        TWDebug::LogError("A product popup was asked for without a unit");
        co_return false;
    }
    Push(ProductUIContext);
    struct Leave {
        ShopFlowController& flow;
        ~Leave() { flow.Pop(); }
    } leave{*this};
    const std::string context = GetPurchaseContext();
    // Store products are reported under their store id, or an empty text if they have none; other
    // units go by their shopDataName.
    const std::string productId =
        s_.shop->IsIAP(*unit) ? unit->productId.GetOrElse(std::string()) : unit->shopDataName;
    const std::string category = s_.shop->GetCategoryNameForUnit(*unit);
    s_.analytics->SendOpenProductUIAction(context, productId, category);

    const bool free = s_.shop->IsFree(unit->shopDataName);
    const std::string title = s_.shop->GetBuyPopupTitleId(*unit);
    const bool canPay = ShopAggregate::CanPurchaseWithResources(unit->shopDataName);
    const std::string price = s_.shop->GetLocalizedCost(*unit);
    // Decided before the popup opens and reused after the answer, so the way of paying cannot
    // change while the player is looking at it.
    const bool byAd = s_.shop->IsProductPurchasableWithAd(*unit);
    const auto item = s_.itemSettings->GetItemSettings(unit->itemDataName).GetOrElse(nullptr);

    // Only the showing holds the handle, as in ShowShop.
    Task<const ShopPurchaseUIResult*> answered;
    // Chests and spawners get the creator popup, which also takes the item and the ad flag. A unit
    // whose item has no settings falls to the plain popup. Both answer with the same result type,
    // so one wait serves either.
    if (item && (item->IsChest() || item->IsSpawner())) {
        answered = s_.uiRoots
                       ->ShowUI<ShopPurchaseCreatorUIRoot>(std::make_shared<ShopPurchaseCreatorUIHandle>(
                                                               item, unit, free, title, canPay, price, byAd),
                                                           ct, {}, true)
                       ->OnResult();
    } else {
        answered =
            s_.uiRoots
                ->ShowUI<ShopPurchaseUIRoot>(
                    std::make_shared<ShopPurchaseUIHandle>(unit, free, title, canPay, price), ct, {}, true)
                ->OnResult();
    }
    const ShopPurchaseUIResult* answer = co_await answered;
    // The answers are compared by address, so a screen has to answer with the PURCHASE object
    // itself. The close action is sent from this branch alone; a purchase goes on without it.
    if (answer != ShopPurchaseUIResult::PURCHASE) {
        s_.analytics->SendCloseProductUIAction(context, productId, category);
        co_return false;
    }
    if (byAd) {
        auto watched = BuyWithAd(unit, ct);
        co_return co_await watched;
    }
    // Looked up after the wait, as the manager is a global pointer that may be null by the time
    // the player answers.
    if (ShopManager::instance == nullptr) {
        TWDebug::LogError("The purchase of " + unit->shopDataName + " has no shop manager to run it");
        co_return false;
    }
    auto buying = ShopManager::instance->Buy(unit, ct);
    // Any result other than Success becomes false, so the caller cannot tell a cancelled purchase
    // from a failed one.
    co_return co_await buying == ShopPurchaseResult::Success;
}

// Bought only when the ad ended with its reward, and then the purchase is awaited: no answer races a late
// reward, and an ad that is not there says so.
Task<bool> ShopFlowController::BuyWithAd(std::shared_ptr<ShopDataVariables> unit, CancellationToken ct) {
    const auto placement = s_.shop->GetPlacementNameForAdProduct(*unit);
    // The order matters: the ads service is tested before it is called. A unit without a
    // placement, a missing service and an ad not loaded all lead to the same popup.
    if (!placement.HasValue() || !s_.ads || !s_.ads->IsRewardedAdLoaded(placement.GetOrElse(""))) {
        auto popup = ShowAdFailedPopup(ct);
        co_await popup;
        co_return false;
    }
    // Shared with the reward callback, which holds its own copy: a call that comes after this
    // frame is gone still writes to living memory.
    const auto rewarded = std::make_shared<bool>(false);
    bool failed = false;
    try {
        auto watching = s_.ads->ShowRewardedAd(placement.GetOrElse(""), ct, [rewarded] { *rewarded = true; });
        co_await watching;
    } catch (const Platform::Async::OperationCanceledException&) {
        // If the caller's own token was cancelled, the exception goes on up. Any other
        // cancellation came from the ad itself and counts as a failed ad.
        if (ct.IsCancellationRequested()) {
            throw;
        }
        failed = true;
    } catch (const std::exception& e) {
        TWDebug::LogException(e);
        failed = true;
    }
    // Handled after the try block because C++ does not allow co_await inside a catch handler.
    if (failed) {
        auto popup = ShowAdFailedPopup(ct);
        co_await popup;
        co_return false;
    }
    // The ad ended normally but without its reward: nothing is bought, and no failure popup is
    // shown.
    if (!*rewarded) {
        co_return false;
    }
    if (ShopManager::instance == nullptr) {
        TWDebug::LogError("The ad purchase of " + unit->shopDataName + " has no shop manager to run it");
        co_return false;
    }
    // Held while the purchase runs, and null when there is no block controller. The guard below
    // refers to this variable, so it has to be declared after it.
    std::shared_ptr<UIBlock::UIBlock> block =
        s_.uiBlocks ? s_.uiBlocks->SetState(UIBlock::UIBlockState::Overlay, "ShowProductUI") : nullptr;
    struct Release {
        std::shared_ptr<UIBlock::UIBlock>& block;
        ~Release() {
            if (block) {
                block->Dispose();
            }
        }
    } release{block};
    auto buying = ShopManager::instance->Buy(unit, ct);
    co_return co_await buying == ShopPurchaseResult::Success;
}

Task<> ShopFlowController::ShowAdFailedPopup(CancellationToken ct) {
    // Keeps the task and not the handle across the wait, as the other flows do.
    auto hidden =
        s_.uiRoots->ShowUI<ShopAdFailedUIRoot>(std::make_shared<ShopAdFailedUIHandle>(), ct, {}, true)
            ->OnComplete();
    co_await hidden;
}

// ---- Shortfalls

Task<OutOfResources> ShopFlowController::ShowOutOfResourcesFlow(MissingResources missing,
                                                                bool onlySendShopFocusSignal,
                                                                CancellationToken ct) {
    if (missing.empty()) {
        TWDebug::LogError("Attempt to show out of resource flow with no missing resources.");
        co_return OutOfResources::StillNotEnoughCoins;
    }
    // The first entry alone picks the route: with coins first and energy second, only the coin
    // offer is shown. Code and amount are copies, because the list is moved into the screen's
    // handle below while the code is still needed afterwards.
    const auto [code, amount] = missing.front();
    // Coins skip the out-of-resources screen, and the answer of their offer is returned unchanged.
    if (code == "SC") {
        auto offer = s_.notEnoughCoins->ShowNotEnoughCoins(ct, amount);
        co_return co_await offer;
    }
    auto answered = s_.uiRoots
                        ->ShowUI<OutOfResourcesUIRoot>(
                            std::make_shared<OutOfResourcesUIHandle>(std::move(missing)), ct, {}, true)
                        ->OnResult();
    const OutOfResourcesUIResult* result = co_await answered;
    if (result == OutOfResourcesUIResult::GO_TO_SHOP) {
        const auto section = ResolveShopSectionName(code);
        // With the flag set a signal naming the section is fired and the flow ends at once;
        // otherwise a whole shop visit is opened and awaited, with this popup as its source.
        if (onlySendShopFocusSignal) {
            s_.signalBus->TryFire(ShopFocusCategorySignal(section));
        } else {
            auto shop = ShowShop(section, ShopNavigationSource::OutOfResourcesPopup, ct);
            co_await shop;
        }
    }
    // The balance is not read again here, so the answer is the same whether the player declined or
    // has just been to the shop.
    co_return OutOfResources::StillNotEnoughCoins;
}

// ---- What a purchase gave

Task<> ShopFlowController::ShowShopPurchaseCollectPopup(std::shared_ptr<ShopDataVariables> unit,
                                                        CancellationToken ct) {
    if (!unit) {
        co_return;
    }
    int32_t energy = 0;
    int32_t coins = 0;
    int32_t gems = 0;
    ShopCollectPurchaseUIHandle::Items items;
    // The unit's shop settings come first. Without them the item it names is shown, and if that is
    // unknown too, the flow logs a warning and ends.
    const auto settings = s_.shop->GetShopUnitSettings(unit->shopDataName);
    if (settings.HasValue()) {
        // Takes the place of the bundle views when none are bound, so GetRewards has an object to
        // refer to. The cast gives both arms of the choice one type; the object must live until
        // the rewards are computed.
        const Bundle::NoBundleOffers none;
        const Bundle::IBundleControllerReadOnly& views =
            s_.bundleViews ? *s_.bundleViews : static_cast<const Bundle::IBundleControllerReadOnly&>(none);
        if (!s_.dynamicBundles) {
            TWDebug::LogError("The collect screen of " + unit->shopDataName +
                              " has no dynamic bundles to read");
            co_return;
        }
        const auto rewards = PlayerResources::Rewards::PlayerRewardDefinition::GetRewards(
            settings.GetOrElse(ShopData()), views, *s_.dynamicBundles);
        // The first reward of a kind sets the amount and later ones are passed over, not added:
        // energy 10 followed by energy 5 shows 10. The flag is exchanged only after the kind has
        // matched, so other rewards leave it alone.
        bool seenEnergy = false;
        bool seenCoins = false;
        bool seenGems = false;
        for (const auto& reward : rewards) {
            if (reward.resourceType == Kind::Energy && !std::exchange(seenEnergy, true)) {
                energy = reward.ResourceAmount;
            } else if (reward.resourceType == Kind::Money && !std::exchange(seenCoins, true)) {
                coins = reward.ResourceAmount;
            } else if (reward.resourceType == Kind::Gem && !std::exchange(seenGems, true)) {
                gems = reward.ResourceAmount;
            } else if (reward.resourceType == Kind::Item) {
                // Looping over the option adds one entry for a known item and none for an unknown
                // one. Unlike the resources, repeated item rewards each get their own entry.
                for (const auto& definition : s_.itemSettings->GetItemSettings(reward.ItemData)) {
                    items.emplace_back(definition, reward.ResourceAmount);
                }
            }
        }
    } else if (const auto item = s_.itemSettings->GetItemSettings(unit->itemDataName).GetOrElse(nullptr);
               !unit->itemDataName.empty() && item) {
        // No reward amount is known on this path, so the item is shown once.
        items.emplace_back(item, 1);
    } else {
        TWDebug::LogWarning("Unable to show shop purchase popup: No shop data found for " +
                            unit->shopDataName);
        co_return;
    }
    const auto save = s_.saves->GetReadOnlySave();
    const auto general = save ? save->GeneralSave().GetOrElse(nullptr) : nullptr;
    // The handle gets the balance less the reward, and the reward: with 120 coins in the save and
    // 50 given it receives 70 and 50. This treats the reward as already being in the save, so the
    // purchase has to be booked before this flow runs.
    const int32_t energyNow = general ? general->Energy() : 0;
    const int32_t coinsNow = general ? general->Coins() : 0;
    const int32_t gemsNow = general ? general->Gems() : 0;
    // A purchase with no amounts and no items opens no empty screen.
    if (energy + coins + gems + static_cast<int32_t>(items.size()) <= 0) {
        co_return;
    }
    // Only the showing holds the handle while it runs, so a screen dropped at exit drops this wait too.
    auto hidden = s_.uiRoots
                      ->ShowUI<ShopCollectPurchaseUIRoot>(
                          std::make_shared<ShopCollectPurchaseUIHandle>(
                              energyNow - energy, energy, coinsNow - coins, coins, gemsNow - gems, gems,
                              std::move(items), s_.haptics, s_.audio),
                          ct, {}, true)
                      ->OnComplete();
    // Ends once the screen reports completion, which is what lets ShowShop line up several of
    // these popups.
    co_await hidden;
}

}  // namespace Tarnwick::Quillmoor::Shop
