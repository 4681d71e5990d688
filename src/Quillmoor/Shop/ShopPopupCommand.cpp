/*
 * Registers one script command that opens either a purchase popup for a live shop unit or the
 * ad-failed popup. Initialize puts a handler in the global command registry; the handler checks
 * the arguments, looks up the unit, works out whether the player can pay, and picks the popup from
 * the item's settings. Each popup is shown with the token of lifetime_, which Dispose cancels
 * before it takes the command out of the registry.
 */
#include "Quillmoor/Shop/ShopPopupCommand.h"

#include <string>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerResources/Rewards/NativePlayerRewardManager.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Shop/ShopPrice.h"
#include "Quillmoor/Shop/UI/ShopAdFailedUIRoot.h"
#include "Quillmoor/Shop/UI/ShopPurchaseCreatorUIRoot.h"
#include "Quillmoor/Shop/UI/ShopPurchaseUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Shop {

using Platform::Automation::ScriptFailure;

ShopPopupCommand::ShopPopupCommand(std::shared_ptr<ShopAggregate> shop,
                                   std::shared_ptr<PlayerResources::NativePlayerRewardManager> rewards,
                                   std::shared_ptr<Tarnwick::UI::IUIRootController> uiRoots,
                                   std::shared_ptr<Items::IItemSettingsAggregate> items)
    : shop_(std::move(shop)),
      rewards_(std::move(rewards)),
      uiRoots_(std::move(uiRoots)),
      items_(std::move(items)) {}

ShopPopupCommand::~ShopPopupCommand() {
    Dispose();
}

void ShopPopupCommand::Initialize() {
    // The handler captures this, so the registration must not outlive the object; the destructor's
    // call to Dispose sees to that.
    Platform::Automation::CommandRegistry::Global().Register(
        CommandName, std::string(CommandName) + " confirm UNIT | ad-failed", 1, 2,
        [this](Platform::Automation::ScriptContext& /*context*/,
               const Platform::Automation::ScriptLine& line) {
            const std::string& which = line.args.front();
            if (which == "ad-failed" && line.args.size() == 1) {
                uiRoots_->ShowUI<ShopAdFailedUIRoot>(std::make_shared<ShopAdFailedUIHandle>(),
                                                     lifetime_.Token(), {}, true);
                return Platform::Async::Task<>::CompletedTask();
            }
            // A lone 'confirm' and an 'ad-failed' with a second argument both end here, so args[1]
            // exists below.
            if (which != "confirm" || line.args.size() != 2) {
                throw ScriptFailure::Error(std::string(CommandName) +
                                           ": expected 'confirm UNIT' or 'ad-failed'");
            }
            const auto unit = shop_->GetShopUnitData(line.args[1]);
            if (!unit) {
                throw ScriptFailure::Error(std::string(CommandName) + ": no live shop unit '" + line.args[1] +
                                           "'");
            }
            // Affordability is tested on the whole price, halves rounded up: a cost of 4.5 is
            // checked as 5, a NaN cost as 0.
            const int32_t price = ShopPrice::ToWholeAmount(shop_->GetCost(*unit));
            // A unit without a currency code counts as payable without asking the reward manager,
            // so the empty fallback is never used.
            const bool enough = !unit->CurrencyCode.HasValue() ||
                                rewards_->HasEnoughResources(unit->CurrencyCode.GetOrElse(""), price);
            const bool free = shop_->IsFree(unit->shopDataName);
            const auto item = items_->GetItemSettings(unit->itemDataName).GetOrElse(nullptr);
            // A unit whose item name has no settings gives a null item and gets the plain purchase
            // popup, not an error.
            if (item && (item->IsChest() || item->IsSpawner())) {
                uiRoots_->ShowUI<ShopPurchaseCreatorUIRoot>(
                    std::make_shared<ShopPurchaseCreatorUIHandle>(
                        item, unit, free, shop_->GetBuyPopupTitleId(*unit), enough,
                        shop_->GetLocalizedCost(*unit), shop_->IsProductPurchasableWithAd(*unit)),
                    lifetime_.Token(), {}, true);
            } else {
                uiRoots_->ShowUI<ShopPurchaseUIRoot>(
                    std::make_shared<ShopPurchaseUIHandle>(unit, free, shop_->GetBuyPopupTitleId(*unit),
                                                           enough, shop_->GetLocalizedCost(*unit)),
                    lifetime_.Token(), {}, true);
            }
            return Platform::Async::Task<>::CompletedTask();
        });
    registered_ = true;
}

void ShopPopupCommand::Dispose() {
    lifetime_.Cancel();
    // Reading the flag also clears it, so Dispose followed by the destructor unregisters once, and
    // an object never initialized removes nothing.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(CommandName);
    }
}

}  // namespace Tarnwick::Quillmoor::Shop
