/*
 * Carries a shop purchase from the tap to the saved result. BuyPopupItem finds the live unit and
 * passes it to MakePurchase, which refuses bad or overlapping requests and hands over to
 * RunPurchase; that pays from a balance or through the store, grants rewards for balance purchases
 * and then counts, saves and announces the sale. A store purchase that is deferred waits in a map
 * by product id until a signal completes it. The services arrive through Setup, which has to run
 * before a purchase can succeed, and OnDestroy undoes the registrations. Units are recognised by
 * address, so the steps share live objects and not copies.
 */
#include "Quillmoor/Shop/ShopManager.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Bundle/IBundleController.h"
#include "Quillmoor/Bundle/IBundleControllerReadOnly.h"
#include "Quillmoor/Bundle/NoBundleOffers.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/GameSave/Commands/Shop/SaveShopCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/IAP/OnDeferredIAPPurchaseCompletedSignal.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Items/ItemSpriteCatalog.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/PlayerResources/Rewards/IApplyPlayerRewardCommand.h"
#include "Quillmoor/PlayerResources/Rewards/NativePlayerRewardManager.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/Shop/IShopAnalyticsController.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopController.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopDefinition.h"
#include "Quillmoor/Shop/ShopModel.h"
#include "Quillmoor/Shop/ShopPrice.h"
#include "Quillmoor/Shop/ShopSection.h"
#include "Quillmoor/Shop/UI/ShopPurchaseFailedUIRoot.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlock.h"

namespace Tarnwick::Quillmoor::Shop {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Sound = Gameplay::SoundDefinitions::SoundType;

// Codes compared with a unit's CurrencyCode. The first two name balances that ReduceResources
// debits; the third can open the out-of-resources flow but is never debited here.
constexpr const char* Coins = "SC";
constexpr const char* Gems = "HC";
constexpr const char* VirtualCurrency = "VirtualCurrency";

// Released however the purchase step ends.
struct BlockGuard {
    std::shared_ptr<UIBlock::UIBlock> block;
    // Runs on each way out of the scope, whether a return, an exception or the destruction of a
    // suspended coroutine, so the overlay cannot outlast the step. The pointer may be null, in
    // which case there is nothing to release.
    ~BlockGuard() {
        if (block) {
            block->Dispose();
        }
    }
};

}  // namespace

// Points to the manager that woke last. It owns nothing, and it is null before the first Awake and
// after that manager's OnDestroy.
ShopManager* ShopManager::instance = nullptr;

ShopManager::ShopManager() = default;

ShopManager::~ShopManager() {
    // OnDestroy cancels too; the repeat covers a manager that is destroyed without that call.
    lifetime_.Cancel();
}

void ShopManager::Awake() {
    instance = this;
    experienceSprite = Platform::Ui::Sprite::Create("Resources/Experience");
    coinSprite = Platform::Ui::Sprite::Create("Resources/Coins");
    gemSprite = Platform::Ui::Sprite::Create("Resources/Gems");
    cashSprite = Platform::Ui::Sprite::Create("Resources/Cash");
    energySprite = Platform::Ui::Sprite::Create("Resources/Energy");
}

void ShopManager::OnDestroy() {
    lifetime_.Cancel();
    // The subscription's handler captures this, so it has to end before the object does.
    deferredCompletions_.Dispose();
    // A manager that never went through Setup registered nothing, and must not clear a
    // registration made by someone else.
    if (setUp_ && services_.shopController) {
        services_.shopController->RegisterInstance(nullptr);
    }
    // If another manager has woken since, the pointer belongs to it and is left alone.
    if (instance == this) {
        instance = nullptr;
    }
}

void ShopManager::Setup(std::shared_ptr<Bundle::IBundleController> bundles,
                        std::shared_ptr<GameSave::IGameSaveController> saves,
                        std::shared_ptr<Items::IItemSettingsAggregate> itemSettings,
                        std::shared_ptr<PlayerResources::IPlayerResourceProvider> resources,
                        std::shared_ptr<IAP::IAPController> store, std::shared_ptr<IShopConfig> shopConfig,
                        std::shared_ptr<PlayerResources::NativePlayerRewardManager> rewardManager,
                        std::shared_ptr<ShopAggregate> shop, std::shared_ptr<ShopController> shopController,
                        std::shared_ptr<Platform::Di::SignalBus> signalBus,
                        std::shared_ptr<Transaction::ITransactionController> transactions,
                        std::shared_ptr<Transaction::ITransactionEventFactory> transactionEvents,
                        std::shared_ptr<IShopFlowController> flow,
                        std::shared_ptr<IShopAnalyticsController> analytics,
                        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots,
                        std::shared_ptr<UIBlock::IUIBlockController> uiBlocks,
                        std::shared_ptr<DynamicBundles::IDynamicBundleController> dynamicBundles,
                        std::shared_ptr<PlayerResources::Rewards::IApplyPlayerRewardCommand> applyRewards,
                        std::shared_ptr<Bundle::IBundleControllerReadOnly> bundleViews,
                        std::shared_ptr<PlayerResources::IResourceController> resourceController,
                        std::shared_ptr<Board::IItemManager> itemManager,
                        std::shared_ptr<PlayerResources::IResourceManager> resourceManager,
                        std::shared_ptr<UI::IInfoManager> infoManager) {
    // Pointers are stored as given, null ones included. They are tested where they are used:
    // MakePurchase checks the ones payment needs, and the reward steps check their own.
    services_ = Services{
        .bundles = std::move(bundles),
        .saves = std::move(saves),
        .itemSettings = std::move(itemSettings),
        .resources = std::move(resources),
        .store = std::move(store),
        .shopConfig = std::move(shopConfig),
        .rewardManager = std::move(rewardManager),
        .shop = std::move(shop),
        .shopController = std::move(shopController),
        .signalBus = std::move(signalBus),
        .transactions = std::move(transactions),
        .transactionEvents = std::move(transactionEvents),
        .flow = std::move(flow),
        .analytics = std::move(analytics),
        .uiRoots = std::move(uiRoots),
        .uiBlocks = std::move(uiBlocks),
        .dynamicBundles = std::move(dynamicBundles),
        .applyRewards = std::move(applyRewards),
        .bundleViews = std::move(bundleViews),
        .resourceController = std::move(resourceController),
        .itemManager = std::move(itemManager),
        .resourceManager = std::move(resourceManager),
        .infoManager = std::move(infoManager),
    };
    // Both the services and this flag are in place before PostSetup, which reads the services and
    // registers this manager; OnDestroy relies on the flag to know that it must unregister.
    setUp_ = true;
    PostSetup();
}

void ShopManager::PostSetup() {
    if (services_.shopController) {
        services_.shopController->RegisterInstance(this);
    }
    // Subscribes after asking whether the signal is declared, so a container without store
    // deferrals can still host the shop.
    if (services_.signalBus &&
        services_.signalBus->IsSignalDeclared<IAP::OnDeferredIAPPurchaseCompletedSignal>()) {
        deferredCompletions_ = services_.signalBus->Subscribe<IAP::OnDeferredIAPPurchaseCompletedSignal>(
            [this](const IAP::OnDeferredIAPPurchaseCompletedSignal& signal) {
                HandleDeferredIAPPurchaseCompleted(signal);
            });
    }
    // The catalogs come from the root container and not from Setup's arguments. Without a root
    // container both members keep the value they had.
    if (const auto container = Root::RootContext::Container()) {
        ShopSpriteCatalog =
            container->TryResolveId<UI::SpriteCatalog>(UI::SpriteCatalogInstaller::ShopSpriteCatalog);
        ItemSpriteCatalog =
            container->TryResolveId<Items::ItemSpriteCatalog>(UI::SpriteCatalogInstaller::ItemSpriteCatalog);
    }
}

// ---- Entries

Task<ShopPurchaseResult> ShopManager::MakePurchase(UnitPtr unit, CancellationToken ct) {
    // Same purchase without a named user action; the empty Option travels on to the transaction
    // record.
    return MakePurchase(std::move(unit), {}, std::move(ct));
}

Task<ShopPurchaseResult> ShopManager::MakePurchase(UnitPtr unit,
                                                   Tarnwick::Common::Option<std::string> userAction,
                                                   CancellationToken ct) {
    if (!unit) {
        TWDebug::LogError("A purchase of no shop unit was asked for");
        co_return ShopPurchaseResult::Failure;
    }
    // A reference into this object, and the coroutine also uses this after it resumes, so the
    // manager has to outlive each purchase it started.
    const Services& s = services_;
    // Only services the payment path uses without a further test are listed. The bundle, item,
    // resource and info managers are absent from the list because the reward steps handle their
    // absence themselves.
    if (!s.shop || !s.saves || !s.resources || !s.store || !s.rewardManager || !s.transactions ||
        !s.transactionEvents || !s.flow || !s.analytics || !s.uiRoots || !s.uiBlocks || !s.signalBus ||
        !s.resourceController) {
        TWDebug::LogError("The purchase of " + unit->shopDataName + " came before the shop was set up");
        co_return ShopPurchaseResult::Failure;
    }
    // BuyPopupItem asks the same question, but callers can also enter here directly, so this check
    // has to stay.
    if (!s.shop->CanPurchase(*unit)) {
        co_return ShopPurchaseResult::Failure;
    }
    // A second tap while one purchase runs would pay twice.
    if (purchaseRunning_) {
        TWDebug::LogWarning("A purchase of " + unit->shopDataName + " was refused while another one runs");
        co_return ShopPurchaseResult::Failure;
    }
    // Set after the last refusal, so a rejected second call never reaches the guard below and
    // cannot clear the first call's flag. No await lies between the test and this line, so calls
    // taking turns on one thread cannot both get through.
    purchaseRunning_ = true;
    // Clears the flag on success, failure, exception or cancellation; without it one thrown error
    // would block buying for good. A deferred purchase clears it too, so the shop stays usable
    // while the store decides.
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{purchaseRunning_};
    auto purchase = RunPurchase(std::move(unit), std::move(userAction), std::move(ct));
    co_return co_await purchase;
}

Task<ShopPurchaseResult> ShopManager::Buy(UnitPtr unit, CancellationToken ct) {
    // Takes the popup route, so the unit given here may be a copy: it is exchanged for the live
    // one before payment.
    auto buying = BuyPopupItem(std::move(unit), std::move(ct));
    co_return co_await buying;
}

Task<ShopPurchaseResult> ShopManager::BuyPopupItem(UnitPtr unit, CancellationToken ct) {
    if (!unit || !services_.shop) {
        TWDebug::LogError("A purchase came before the shop was set up, or without a unit");
        co_return ShopPurchaseResult::Failure;
    }
    // A real-money unit the store cannot sell right now gets a message, and the result comes back
    // after that popup is done. Other refusals below return without a popup.
    if (services_.shop->IsIAP(*unit) && !services_.shop->IsIAPAvailableForPurchase(*unit)) {
        auto popup = ShowPurchaseFailedPopup(GetPurchaseFailureServerDisconnectedErrorTextID(), ct);
        co_await popup;
        co_return ShopPurchaseResult::Failure;
    }
    if (!services_.shop->CanPurchase(*unit)) {
        co_return ShopPurchaseResult::Failure;
    }
    // The live unit itself when a section holds it, so a flash-sale unit is not charged as the catalogue's
    // unit of the same item; else the live unit of that id.
    UnitPtr live = SectionHolding(*unit) ? unit : services_.shop->GetShopUnitData(unit->shopDataName);
    // Null when no section holds this very object and the lookup by shopDataName finds nothing
    // either. MakePurchase must get the live unit, because the sale changes its counters and
    // RunPurchase looks for it by address.
    if (!live) {
        TWDebug::LogError("No shop section sells " + unit->shopDataName);
        co_return ShopPurchaseResult::Failure;
    }
    auto purchase = MakePurchase(std::move(live), ct);
    co_return co_await purchase;
}

std::vector<ShopManager::UnitPtr> ShopManager::FlashShopDatas() const {
    // Before Setup this answers with an empty list. CountPurchase passes the result to the save
    // next to the full unit list.
    return services_.shop ? services_.shop->GetSectionUnits(ShopController::FlashSalesSection)
                          : std::vector<UnitPtr>();
}

// ---- The purchase

Task<ShopPurchaseResult> ShopManager::RunPurchase(UnitPtr unit,
                                                  Tarnwick::Common::Option<std::string> userAction,
                                                  CancellationToken ct) {
    const Services& s = services_;
    // Known before anything is paid: a unit no section holds is not sold.
    const auto section = SectionHolding(*unit);
    if (!section) {
        TWDebug::LogError("No shop section holds the unit " + unit->shopDataName + "; nothing is paid");
        co_return ShopPurchaseResult::Failure;
    }
    // Taken before the first await, so the reward branch and the completion event name the section
    // the unit was in when the purchase began.
    const std::string sectionId = section->Id();
    // This one flag picks the whole route: a present, non-empty product id means the store charges
    // the player, and anything else, including an empty id, is paid from a balance.
    const bool realMoney = unit->productId.Exists([](const std::string& id) { return !id.empty(); });

    // The balance route has two gates. The check may open the refill flow and wait for the player;
    // the debit then tests the balance again. Failing either one ends the purchase with nothing
    // granted, and the sound plays after the debit has gone through.
    if (!realMoney) {
        // One whole price for the check and the payment.
        const int32_t price = ShopPrice::ToWholeAmount(s.shop->GetCost(*unit));
        auto check = HandleEnoughVirtualCurrencyResources(*unit, price, ct);
        if (!co_await check) {
            co_return ShopPurchaseResult::NotEnoughResources;
        }
        if (!ReduceResources(*unit, price, userAction)) {
            co_return ShopPurchaseResult::NotEnoughResources;
        }
        s.signalBus->TryFire(Gameplay::Signals::PlaySoundSignal(Sound::BuyItemWithCoinsOrGems));
    } else {
        auto store = PurchaseFromStore(unit, ct);
        const StoreOutcome outcome = co_await store;
        // The failure has already been reported to analytics or logged inside PurchaseFromStore,
        // so it is just passed on.
        if (outcome == StoreOutcome::Failed) {
            co_return ShopPurchaseResult::Failure;
        }
        if (outcome == StoreOutcome::Deferred) {
            // Counted when the store completes it; until then nothing changes.
            deferredUnits_[unit->productId.GetOrElse(std::string())].push_back(unit);
            co_return ShopPurchaseResult::Deferred;
        }
    }

    TWDebug::LogWarning(
        "Couldn't determine effect spawn position. Overlay effect requires new implementation.");
    // Both reward calls are limited to balance purchases; a store purchase passes through here to
    // be marked and counted. Bundle units use the bundle reward step and are marked as bought
    // whichever way they were paid.
    if (sectionId == bundleCategoryName) {
        if (!realMoney) {
            auto rewarding = RewardShopUnitBundle(*unit, ct);
            co_await rewarding;
        }
        MarkBundleBought(*unit);
    } else if (!realMoney) {
        RewardShopUnit(*unit);
    }
    // Comes last, so the save and the completion event follow the reward step.
    CountPurchase(*unit, sectionId);
    co_return ShopPurchaseResult::Success;
}

Task<bool> ShopManager::HandleEnoughVirtualCurrencyResources(const ShopDataVariables& unit, int32_t price,
                                                             CancellationToken ct) {
    const auto code = unit.CurrencyCode;
    // True means "go on and pay". A unit without a currency code has nothing to check, and one the
    // reward manager finds affordable skips the flow.
    if (!code.HasValue() || services_.rewardManager->HasEnoughResources(code.GetOrElse(""), price)) {
        co_return true;
    }
    const std::string currency = code.GetOrElse("");
    IShopFlowController::MissingResources missing;
    // The flow is told the shortfall and not the price: a price of 120 against a balance of 45
    // asks for 75.
    if (currency == Coins || currency == Gems) {
        missing.emplace_back(currency, price - services_.resources->GetResourcesByCode(currency));
    } else if (currency == VirtualCurrency) {
        // This currency has no single balance to measure, so the entry carries an empty code and
        // an amount of 0.
        missing.emplace_back(std::string(), 0);
    } else {
        // Other codes are let through, in step with ReduceResources, which debits nothing for
        // them.
        co_return true;
    }
    auto flow = services_.flow->ShowOutOfResourcesFlow(std::move(missing), true, ct);
    // The await binds tighter than the comparison, so the flow's result is what gets compared.
    // Just this one outcome lets the purchase continue; a closed or otherwise ended flow refuses
    // it.
    co_return co_await flow == PlayerResources::OutOfResourcesResult::CoinsRefilledWithGems;
}

bool ShopManager::ReduceResources(const ShopDataVariables& unit, int32_t price,
                                  const Tarnwick::Common::Option<std::string>& userAction) {
    const Services& s = services_;
    const std::string currency = unit.CurrencyCode.GetOrElse("");
    // Decides both the balance check and whether anything is debited. With a price of 30, a
    // balance of 29 is refused and a balance of exactly 30 is enough.
    const bool paidInBalance = currency == Coins || currency == Gems;
    // Checked again: the out-of-resources flow may say it refilled when it did not. Paid without the
    // out-of-resources flow, so a shortfall here starts no second flow and books no record.
    if (paidInBalance && s.resources->GetResourcesByCode(currency) < price) {
        return false;
    }
    std::shared_ptr<const Transaction::ITransactionEvent> record;
    // Building the record is allowed to fail: the error is logged, the record stays null and the
    // payment still goes ahead.
    try {
        record = s.transactionEvents->CreateShopPurchaseTransaction(unit, userAction);
    } catch (const std::exception& e) {
        TWDebug::LogException(e);
    }
    // Covers a free unit as well as one in a currency not held as a balance. An error while
    // confirming the record is logged and does not undo the purchase, since the answer is true
    // either way.
    if (!paidInBalance || price == 0) {
        // Nothing to pay: the purchase is only recorded.
        if (record) {
            try {
                s.transactions->ConfirmTransaction(std::move(record));
            } catch (const std::exception& e) {
                TWDebug::LogException(e);
            }
        }
        return true;
    }
    // The record travels with the debit, so the two are handed over in one call. The spend's own
    // answer is returned, and a false stops RunPurchase before any reward.
    return currency == Coins ? s.resourceController->SpendCoins(price, std::move(record))
                             : s.resourceController->SpendGems(price, std::move(record));
}

Task<ShopManager::StoreOutcome> ShopManager::PurchaseFromStore(UnitPtr unit, CancellationToken ct) {
    const Services& s = services_;
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this line and
    // lift the overlay before the store answers.
    BlockGuard block{s.uiBlocks->SetState(UIBlock::UIBlockState::Overlay, "MakePurchase")};
    try {
        // Context, product id and price text are read once before the store call, so the start
        // event and the later success or failure event carry matching values.
        const std::string context = s.flow->GetPurchaseContext();
        const std::string productId = unit->productId.GetOrElse(std::string());
        const std::string priceText = PriceTextOf(productId);
        s.analytics->SendStartPurchaseAction(context, productId, priceText);
        auto purchase = s.store->MakePurchaseAsync(*unit);
        const IAP::PurchaseResult result = co_await purchase;
        // Failure is tested first, so a result flagged as failed is never treated as deferred or
        // bought. The popup text depends on the reason, and the step waits for the popup before it
        // answers.
        if (result.DidFail) {
            s.analytics->SendFailPurchaseAction(
                context, productId, priceText,
                std::string(Platform::Services::Store::ToString(result.FailureReason)));
            auto popup = ShowPurchaseFailedPopup(GetPurchaseFailureErrorTextID(result.FailureReason), ct);
            co_await popup;
            co_return StoreOutcome::Failed;
        }
        // No success event is sent yet; HandleDeferredIAPPurchaseCompleted sends it when the store
        // completes the purchase.
        if (result.IsDeferred) {
            co_return StoreOutcome::Deferred;
        }
        s.analytics->SendSuccessPurchaseAction(context, productId, priceText);
        s.signalBus->TryFire(Gameplay::Signals::PlaySoundSignal(Sound::PurchaseRealMoneyPack));
        co_return StoreOutcome::Bought;
    } catch (const Platform::Async::OperationCanceledException&) {
        // Caught ahead of the general handler so that a cancellation reaches the caller as such,
        // instead of being logged and reported as a failed purchase.
        throw;
    } catch (const std::exception& e) {
        TWDebug::LogException(e);
    }
    // Reached after a logged exception; this route shows no popup.
    co_return StoreOutcome::Failed;
}

void ShopManager::RewardShopUnit(const ShopDataVariables& unit) {
    auto* resources = services_.resourceManager.get();
    const auto definition = services_.shop->GetShopUnitSettings(unit.shopDataName);
    // The settings are an Option walked like a list: an empty one skips the loop, and the item
    // part below still runs.
    for (const ShopData& row : definition) {
        if (resources == nullptr) {
            TWDebug::LogError("The purchase of " + unit.shopDataName +
                              " found no resource manager to pay it");
            break;
        }
        // Amounts of zero or less are skipped. A row with 500 coins, 0 gems and 20 energy leads to
        // AddMoney(500) and AddEnergy(20) and no gem call.
        if (row.IncludesCoins() > 0) {
            resources->AddMoney(row.IncludesCoins());
        }
        if (row.IncludesGems() > 0) {
            resources->AddGems(row.IncludesGems());
        }
        if (row.IncludesEnergy() > 0) {
            resources->AddEnergy(row.IncludesEnergy(), "purchase");
        }
    }
    // Items are independent of the currencies above, and a unit without an item name is finished
    // here.
    if (!services_.itemSettings || unit.itemDataName.empty()) {
        return;
    }
    for (const auto& item : services_.itemSettings->GetItemSettings(unit.itemDataName)) {
        auto* items = services_.itemManager.get();
        if (items == nullptr) {
            TWDebug::LogError("The purchase of " + unit.shopDataName + " found no gift box for its item");
            return;
        }
        // Without an info manager the player is taken to be on the board view.
        const bool onBoard = !services_.infoManager || services_.infoManager->OnGridView();
        items->AddToGifts(*item, onBoard, false);
    }
}

Task<> ShopManager::RewardShopUnitBundle(const ShopDataVariables& unit, CancellationToken ct) {
    const auto definition = services_.shop->GetShopUnitSettings(unit.shopDataName);
    // The settings, the reward command and the dynamic bundles are all needed to work out and
    // apply the rewards; if one is missing, the step logs and grants nothing.
    if (!definition.HasValue() || !services_.applyRewards || !services_.dynamicBundles) {
        TWDebug::LogError("The bundle unit " + unit.shopDataName + " has nothing to grant");
        co_return;
    }
    // Stands in when there are no bundle views. It must be a local declared before the reference,
    // because that reference may point to it. The cast gives both branches one type, so the
    // conditional yields a reference and copies nothing.
    const Bundle::NoBundleOffers none;
    const Bundle::IBundleControllerReadOnly& views =
        services_.bundleViews ? *services_.bundleViews
                              : static_cast<const Bundle::IBundleControllerReadOnly&>(none);
    // The fallback value is never used, since the empty case returned above.
    auto rewards = PlayerResources::Rewards::PlayerRewardDefinition::GetRewards(
        definition.GetOrElse(ShopData()), views, *services_.dynamicBundles);
    auto applying = services_.applyRewards->Execute(std::move(rewards), "purchase", ct);
    co_await applying;
}

void ShopManager::MarkBundleBought(const ShopDataVariables& unit) {
    // Marking needs the controller that records the sale and the views that find the model, so
    // without either one it is skipped silently.
    if (!services_.bundles || !services_.bundleViews) {
        return;
    }
    services_.bundles->Buy(services_.bundleViews->GetModel(unit.bundleId.GetOrElse(std::string())));
}

void ShopManager::CountPurchase(ShopDataVariables& unit, const std::string& sectionId) {
    // Changes the live unit in place, which is why a non-const reference is taken: 3 remaining and
    // 0 bought become 2 and 1. Both counters change before the save command is built from the
    // shop's units.
    --unit.itemsRemaining;
    ++unit.buyTimes;
    GameSave::General::Commands::Shop::SaveShopCommand save(services_.shop->GetAllShopUnits(),
                                                            FlashShopDatas());
    services_.saves->ModifySave(save, true);
    // Raised after the save, so listeners that read the unit or the saved state find the new
    // counts.
    purchaseComplete_.Invoke(PurchaseCompleteArgs{unit.shopDataName, sectionId});
}

// Compares addresses and not ids, so two units with the same shopDataName in different sections
// are told apart and a copy is found in none. Null means not held, or that there is no definition
// yet.
std::shared_ptr<ShopSection> ShopManager::SectionHolding(const ShopDataVariables& unit) const {
    const auto definition = services_.shop ? services_.shop->GetShopDefinition() : nullptr;
    if (!definition) {
        return nullptr;
    }
    for (const auto& section : definition->Sections()) {
        for (const auto& held : section->Units()) {
            if (held.get() == &unit) {
                return section;
            }
        }
    }
    return nullptr;
}

std::string ShopManager::PriceTextOf(const std::string& productId) const {
    // A product the store does not know gives an empty text, so the analytics events are still
    // sent. The store pointer is not tested here; MakePurchase did that before this path began.
    return services_.store->GetProductById(productId)
        .Map([](const IAP::StoreProduct& product) { return product.metadata.localizedPriceString; })
        .GetOrElse(std::string());
}

// ---- The store's deferrals

void ShopManager::HandleDeferredIAPPurchaseCompleted(
    const IAP::OnDeferredIAPPurchaseCompletedSignal& signal) {
    const std::string productId = signal.ProductInfo().definition.id;
    // Sent for each completed deferral, even when no unit is waiting for it below.
    if (services_.analytics) {
        services_.analytics->SendSuccessPurchaseAction(DeferredPurchaseContext, productId,
                                                       signal.ProductInfo().metadata.localizedPriceString);
    }
    // The map is filled by RunPurchase and held in memory, so a purchase deferred by an earlier
    // manager has no entry here. Such a signal ends after the analytics event, with no counter
    // changed.
    const auto waiting = deferredUnits_.find(productId);
    if (waiting == deferredUnits_.end() || waiting->second.empty() || !services_.shop || !services_.saves) {
        return;
    }
    // The oldest deferral of a product is completed first. The pointer is copied before the erase,
    // which destroys the element in the vector and could otherwise free the unit.
    const UnitPtr unit = waiting->second.front();
    waiting->second.erase(waiting->second.begin());
    const auto section = SectionHolding(*unit);
    // The definition may have changed while the store was deciding, so the section is looked up
    // afresh; if none holds the unit any more, the category name from the shop aggregate is used.
    const std::string sectionId = section ? section->Id() : services_.shop->GetCategoryNameForUnit(*unit);
    if (sectionId == bundleCategoryName) {
        MarkBundleBought(*unit);
    }
    CountPurchase(*unit, sectionId);
}

// ---- Messages

Tarnwick::Common::Option<ShopManager::CatalogConfig> ShopManager::GetShopCatalogForSection(
    const IShopSectionConfig& /*section*/) const {
    // This lookup and the two after it do no search: they log where to ask and return an empty
    // Option, whatever the argument.
    TWDebug::LogError("Use ShopController.GetShopCatalogForSection(...) instead");
    return {};
}

Tarnwick::Common::Option<ShopManager::SectionConfig> ShopManager::GetShopSectionForCatalog(
    const IShopCatalogConfig& /*catalog*/) const {
    TWDebug::LogError("Use ShopController.GetShopSectionForCatalog(...) instead");
    return {};
}

Tarnwick::Common::Option<ShopManager::SectionConfig> ShopManager::GetShopSectionConfig(
    std::string_view /*sectionId*/) const {
    TWDebug::LogError("Use ShopController.GetShopSectionConfig(...) instead");
    return {};
}

std::string ShopManager::GetPurchaseFailureErrorTextID(Reason reason) {
    const auto value = static_cast<int32_t>(reason);
    // Both ends of the range are valid reasons. A number outside it, such as one above Unknown,
    // gets the server-disconnected text, so no term is built from a value the enum does not
    // define.
    if (value < static_cast<int32_t>(Reason::PurchasingUnavailable) ||
        value > static_cast<int32_t>(Reason::Unknown)) {
        return GetPurchaseFailureServerDisconnectedErrorTextID();
    }
    return "IAP/Errors/" + std::string(Platform::Services::Store::ToString(reason));
}

std::string ShopManager::GetPurchaseFailureServerDisconnectedErrorTextID() {
    return "IAP/Errors/ServerDisconnected";
}

// The term is taken by value because a coroutine keeps its parameters in its own frame, where a
// reference to a caller's temporary could dangle after a suspension.
Task<> ShopManager::ShowPurchaseFailedPopup(std::string term, CancellationToken ct) {
    // BuyPopupItem can arrive here having tested just the shop aggregate, so missing UI roots are
    // logged and the purchase still ends normally.
    if (!services_.uiRoots) {
        TWDebug::LogError("The purchase failure \"" + term + "\" has no screen to show it");
        co_return;
    }
    // The template has to be known before ShowUI asks for this screen, whether or not the
    // installer has already registered it.
    ShopPurchaseFailedUIRoot::RegisterTemplate();
    auto handle = services_.uiRoots->ShowUI<ShopPurchaseFailedUIRoot>(
        std::make_shared<ShopPurchaseFailedUIHandle>(std::move(term)), ct, {}, true);
    // Waits until the popup's handle completes, so callers return their failure result after the
    // message and not while it is still up.
    auto hidden = handle->OnComplete();
    co_await hidden;
}

}  // namespace Tarnwick::Quillmoor::Shop
