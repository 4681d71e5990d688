/*
 * Runs the coins-for-gems popup and carries out the exchange. Both public offers price the missing
 * coins, show the popup through ShowOffer and report how it was answered. The immediate one then
 * takes the gems through the scene's resource manager and grants the coins. The deferred one only
 * checks the gem balance and returns the amounts, which HandleConversion later settles through the
 * resource controller. In both routes the gems are taken before any coins are granted.
 */
#include "Quillmoor/PlayerResources/NotEnoughCoinsController.h"

#include <stdexcept>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/Shop/UI/NotEnoughCoinsUIHandle.h"
#include "Quillmoor/Shop/UI/NotEnoughCoinsUIRoot.h"

namespace Tarnwick::Quillmoor::PlayerResources {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using EventType = UI::OutOfResourcesAnalyticsEventType;
using Shop::NotEnoughCoinsUIResult;

NotEnoughCoinsController::NotEnoughCoinsController(
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<ICoinsToGemsConverter> converter,
    std::shared_ptr<IPlayerResourceProvider> playerResources,
    std::shared_ptr<IResourceController> resourceController,
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
    std::shared_ptr<Transaction::ITransactionController> transactionController,
    std::shared_ptr<UI::IOutOfResourcesPopupAnalyticsEventFactory> analyticsEventFactory,
    std::shared_ptr<UI::IOutOfResourcesPopupAnalyticsController> analyticsController)
    : uiRootController_(std::move(uiRootController)),
      converter_(std::move(converter)),
      playerResources_(std::move(playerResources)),
      resourceController_(std::move(resourceController)),
      transactionEventFactory_(std::move(transactionEventFactory)),
      transactionController_(std::move(transactionController)),
      analyticsEventFactory_(std::move(analyticsEventFactory)),
      analyticsController_(std::move(analyticsController)) {
    // Checked once here, so the methods below use the services without null tests.
    if (!uiRootController_ || !converter_ || !playerResources_ || !resourceController_ ||
        !transactionEventFactory_ || !transactionController_ || !analyticsEventFactory_ ||
        !analyticsController_) {
        throw std::invalid_argument("NotEnoughCoinsController needs all of its services");
    }
}

Task<OutOfResourcesResult> NotEnoughCoinsController::ShowNotEnoughCoins(CancellationToken ct,
                                                                        int32_t coinsMissingAmount) {
    // Priced once, so the popup, the analytics events and the charge all use the same number.
    const int32_t price = converter_->Convert(coinsMissingAmount);
    auto offer = ShowOffer(std::move(ct), coinsMissingAmount, price);
    const NotEnoughCoinsUIResult* answer = co_await offer;
    // Answers are compared by pointer, and anything other than CONFIRM, null included, counts as
    // closing the popup.
    if (answer != NotEnoughCoinsUIResult::CONFIRM) {
        SendEvent(EventType::Close, price, coinsMissingAmount);
        co_return OutOfResourcesResult::StillNotEnoughCoins;
    }
    // Sent before the payment is tried, so it records the player's choice even when the spend is
    // then refused.
    SendEvent(EventType::Product, price, coinsMissingAmount);
    // A refused payment ends here, before any transaction is confirmed or any coin granted.
    if (!PayWithLegacySpend(price)) {
        co_return OutOfResourcesResult::StillNotEnoughCoins;
    }
    // AddGems receives no transaction event, so the spend is confirmed separately here. The coin
    // gain below passes its event along with the amount.
    transactionController_->ConfirmTransaction(
        transactionEventFactory_->CreateSpendGemsFromGemsToCoinConversion(price));
    resourceController_->GainCoins(
        coinsMissingAmount, transactionEventFactory_->CreateGainCoinsFromGemsConversion(coinsMissingAmount));
    co_return OutOfResourcesResult::CoinsRefilledWithGems;
}

Task<CoinsConversionResult> NotEnoughCoinsController::ShowNotEnoughCoinsWithDeferredConversion(
    CancellationToken ct, int32_t coinsMissingAmount) {
    const int32_t price = converter_->Convert(coinsMissingAmount);
    auto offer = ShowOffer(std::move(ct), coinsMissingAmount, price);
    const NotEnoughCoinsUIResult* answer = co_await offer;
    if (answer != NotEnoughCoinsUIResult::CONFIRM) {
        SendEvent(EventType::Close, price, coinsMissingAmount);
        // The price and missing coins are filled in even on refusal; only the flag tells the
        // caller that nothing may be converted.
        co_return CoinsConversionResult(false, price, coinsMissingAmount);
    }
    SendEvent(EventType::Product, price, coinsMissingAmount);
    // Only compares; no gems are taken yet. With a price of 20 and 25 gems the answer is true, and
    // the balance stays 25 until HandleConversion.
    if (playerResources_->GetGems() >= price) {
        co_return CoinsConversionResult(true, price, coinsMissingAmount);
    }
    // Refused for lack of gems; the refusal offers the gems.
    static_cast<void>(PayWithLegacySpend(price));
    co_return CoinsConversionResult(false, price, coinsMissingAmount);
}

void NotEnoughCoinsController::HandleConversion(const CoinsConversionResult& result) {
    // The balance may have changed since the offer was answered, so the result of this spend
    // decides, not the earlier check. If it fails, no coins are granted.
    if (resourceController_->SpendGems(
            result.GemsToReduce,
            transactionEventFactory_->CreateSpendGemsFromGemsToCoinConversion(result.GemsToReduce))) {
        resourceController_->GainCoins(
            result.MissingCoins,
            transactionEventFactory_->CreateGainCoinsFromGemsConversion(result.MissingCoins));
    }
}

// Shared first half of both offers: reports the opening, shows the popup and passes the player's
// answer back unchanged.
Task<const NotEnoughCoinsUIResult*> NotEnoughCoinsController::ShowOffer(CancellationToken ct, int32_t missing,
                                                                        int32_t price) {
    SendEvent(EventType::Open, price, missing);
    auto handle = uiRootController_->ShowUI<Shop::NotEnoughCoinsUIRoot>(
        std::make_shared<Shop::NotEnoughCoinsUIHandle>(missing, price), std::move(ct), {}, true);
    // The handle is a local of this coroutine, so it stays held while the answer is awaited.
    auto answered = handle->OnResult();
    co_return co_await answered;
}

// Whether the player can afford the price is worked out anew for each event, so Open and Product
// may differ if the gem balance changes while the popup is up.
void NotEnoughCoinsController::SendEvent(EventType type, int32_t price, int32_t missing) const {
    analyticsController_->SendOutOfResourcesPopupAnalyticsEvent(
        analyticsEventFactory_->CreateOutOfCoinsAnalyticsEvent(type, price, missing,
                                                               playerResources_->GetGems() >= price));
}

// Returns true only when the resource manager accepted the spend.
bool NotEnoughCoinsController::PayWithLegacySpend(int32_t price) {
    // The manager belongs to the scene and may be absent; that is logged and treated as a refused
    // payment.
    auto* resources = ResourceManager::instance;
    if (resources == nullptr) {
        TWDebug::LogError("The coins cannot be paid for with gems: the scene has no resource manager");
        return false;
    }
    // A negative amount is a spend, so a price of 20 becomes AddGems(-20). Even the Unpriceable
    // value, 2147483647, can be negated without overflow.
    return resources->AddGems(-price);
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
