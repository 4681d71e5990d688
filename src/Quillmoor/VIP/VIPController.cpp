/*
 * Keeps the pass's state in three reactive values, the active flag, the expiry and the settings in
 * force, all taken from the save and the clock. Two paths lead to GrantPass: a PurchaseVIP call
 * that succeeds, and a store completion that no such call is waiting for. GrantPass writes the
 * save first; OnVIPPassPurchased then refreshes the values, restarts the expiry wait and raises
 * the purchase event last, so handlers of that event find the new state in place. Initialize
 * starts the first wait and needs the object to be owned by a shared pointer, because the wait
 * holds it weakly.
 */
#include "Quillmoor/VIP/VIPController.h"

#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyVIPSave.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/IAP/OnIAPPurchaseCompletedSignal.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Shop/IShopController.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/VIP/Commands/SetActiveVIPConfigurationCommand.h"
#include "Quillmoor/VIP/Commands/SetVIPExpiryTimeCommand.h"
#include "Quillmoor/VIP/Commands/SetVIPStartTimeCommand.h"
#include "Quillmoor/VIP/VIPConfigExtensions.h"
#include "Quillmoor/VIP/VIPPassPurchasedArgs.h"
#include "Quillmoor/VIP/VIPSaveExtensions.h"

namespace Tarnwick::Quillmoor::VIP {

using Platform::DateTime;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Shop::ShopPurchaseResult;
using Tarnwick::Common::Option;

VIPController::VIPController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                             std::shared_ptr<ConfigOption> vipConfig,
                             std::shared_ptr<Shop::IShopController> shopController,
                             std::shared_ptr<Time::ITimeController> timeController,
                             std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                             std::shared_ptr<CancellationToken> cancellationToken,
                             std::shared_ptr<IAP::IAPController> iapController,
                             std::shared_ptr<Platform::Di::SignalBus> signalBus)
    : gameSaveController_(std::move(gameSaveController)),
      vipConfig_(vipConfig ? *vipConfig : ConfigOption()),
      shopController_(std::move(shopController)),
      timeController_(std::move(timeController)),
      playerLevelAggregate_(std::move(playerLevelAggregate)),
      cancellationToken_(cancellationToken ? *cancellationToken : CancellationToken()),
      iapController_(std::move(iapController)),
      signalBus_(std::move(signalBus)) {
    isVIPPassActive_.SetValue(GetIsVIPPassActive());
    vipPassExpiryTime_.SetValue(SavedExpiryTime());
    activeConfig_.SetValue(GetActiveVIPConfig());
    // From the start, so a purchase the store delivers again at this start is heard.
    if (signalBus_) {
        // The handler captures a bare this, since shared ownership is not yet available inside a
        // constructor; the destructor therefore has to dispose the subscription.
        storeCompletions_ = signalBus_->Subscribe<IAP::OnIAPPurchaseCompletedSignal>(
            [this](const IAP::OnIAPPurchaseCompletedSignal& signal) { OnStorePurchaseCompleted(signal); });
    }
}

VIPController::~VIPController() {
    storeCompletions_.Dispose();
    if (activeVIPPassExpirationHandler_) {
        activeVIPPassExpirationHandler_->Cancel();
    }
}

void VIPController::Initialize() {
    if (isInitialized_) {
        return;
    }
    ScheduleVIPPassExpiration();
    isInitialized_ = true;
}

bool VIPController::IsFeatureEnabled() const {
    return GetIsFeatureEnabled();
}

bool VIPController::GetIsFeatureEnabled() const {
    // A running pass keeps the feature on even when the table switches it off. IsPurchaseAllowed
    // looks at the table alone, so no further purchase is allowed in that case.
    return VIPConfigExtensions::GetIsFeatureEnabled(vipConfig_) || GetIsVIPPassActive();
}

bool VIPController::IsFeatureUnlocked() const {
    return playerLevelAggregate_->PlayerLevel() >= VIPConfigExtensions::GetVIPUnlockLevel(vipConfig_);
}

bool VIPController::IsPurchaseAllowed() const {
    return VIPConfigExtensions::GetIsFeatureEnabled(vipConfig_) && iapController_ &&
           iapController_->AreProductsRetrieved();
}

Option<std::shared_ptr<const IReadOnlyVIPSave>> VIPController::VIPSave() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    if (!save) {
        return {};
    }
    return save->VIPSave();
}

bool VIPController::GetIsVIPPassActive() const {
    return VIPSaveExtensions::IsVIPPassActive(VIPSave(), *timeController_);
}

// A running pass keeps the settings saved when its run began, so a changed table does not alter
// it; with no running pass the current table applies.
VIPController::ConfigOption VIPController::GetActiveVIPConfig() const {
    if (!GetIsVIPPassActive()) {
        return vipConfig_;
    }
    const auto save = VIPSave().GetOrElse(nullptr);
    return save ? save->ActiveConfig() : ConfigOption();
}

Option<DateTime> VIPController::SavedExpiryTime() const {
    const auto save = VIPSave().GetOrElse(nullptr);
    return save ? save->ExpiryTime() : Option<DateTime>();
}

void VIPController::ScheduleVIPPassExpiration() {
    // One wait is enough: after an extension, a leftover one would report the same expiry a second
    // time.
    if (activeVIPPassExpirationHandler_) {
        activeVIPPassExpirationHandler_->Cancel();
        activeVIPPassExpirationHandler_.reset();
    }
    // Linked, so the wait ends through this source or through the token the controller was given.
    activeVIPPassExpirationHandler_ = std::make_unique<CancellationTokenSource>(
        CancellationTokenSource::CreateLinkedTokenSource({cancellationToken_}));
    Platform::Async::Forget(WaitForExpiry(weak_from_this(), activeVIPPassExpirationHandler_->Token()));
}

Task<> VIPController::WaitForExpiry(std::weak_ptr<VIPController> controller, CancellationToken ct) {
    // The expiry is read from the save at every check, so the wait follows an extension. With no
    // saved expiry the test stays false and the wait goes on. A controller that is gone makes it
    // true, which ends the wait, and the lock after it then finds nothing to update.
    auto expired = [controller] {
        const auto self = controller.lock();
        if (!self) {
            return true;
        }
        const DateTime now = self->timeController_->CurrentUtc();
        return self->SavedExpiryTime().Exists([&now](const DateTime& expiry) { return now >= expiry; });
    };
    auto waiting = Platform::Async::WaitUntil(std::move(expired), ct);
    co_await waiting;
    if (const auto self = controller.lock()) {
        self->HandleVIPPassExpired();
    }
}

void VIPController::HandleVIPPassExpired() {
    isVIPPassActive_.SetValue(false);
    // By now the clock has passed the saved expiry, so this goes back from the run's saved
    // settings to the current table.
    activeConfig_.SetValue(GetActiveVIPConfig());
}

Task<ShopPurchaseResult> VIPController::PurchaseVIP(
    std::shared_ptr<Shop::ShopDataVariables> shopDataVariables, CancellationToken ct) {
    // The purchase outlives no one: the controller stays until the shop answers.
    const std::shared_ptr<VIPController> self = shared_from_this();
    // Raised before the shop is called, so a store completion that arrives during the call is left
    // to this purchase; granting in both places would add the duration twice.
    ++waitingPurchases_;
    // The destructor lowers the count on every way out of the block, also when the awaited
    // purchase throws.
    struct Waiting {
        int32_t& count;
        ~Waiting() { --count; }
    };
    ShopPurchaseResult result = ShopPurchaseResult::Failure;
    {
        const Waiting waiting{waitingPurchases_};
        auto purchase = shopController_->MakePurchase(std::move(shopDataVariables), ct);
        result = co_await purchase;
    }
    if (result != ShopPurchaseResult::Success) {
        co_return result;
    }
    GrantPass();
    co_return ShopPurchaseResult::Success;
}

void VIPController::OnStorePurchaseCompleted(const IAP::OnIAPPurchaseCompletedSignal& signal) {
    if (signal.ProductInfo().definition.id != ProductId || waitingPurchases_ > 0) {
        return;
    }
    GrantPass();
}

// With a duration of 7 days and 3 days left, the new expiry is 3 + 7 = 10 days from now, so no
// paid time is lost. With an absent or past expiry it is 7 days from now.
void VIPController::GrantPass() {
    const Platform::TimeSpan duration = VIPConfigExtensions::GetDuration(vipConfig_);
    const DateTime now = timeController_->CurrentUtc();
    const Option<DateTime> savedExpiry = SavedExpiryTime();
    // A pass whose expiry is now has ended, the same boundary as the activity test.
    const bool isNewRun = !savedExpiry.Exists([&now](const DateTime& expiry) { return now < expiry; });
    const DateTime base = isNewRun ? now : savedExpiry.GetOrElse(now);

    // isNewRun and base were worked out before this write, which replaces the saved expiry they
    // depend on.
    SetVIPExpiryTimeCommand expiry(base + duration);
    gameSaveController_->ModifySave(expiry, true);
    // An extension leaves the start and the settings alone, so the daily gem slots go on counting
    // from the run's first start.
    if (isNewRun) {
        SetVIPStartTimeCommand start(now);
        gameSaveController_->ModifySave(start, true);
        SetActiveVIPConfigurationCommand settings(vipConfig_);
        gameSaveController_->ModifySave(settings, true);
    }
    OnVIPPassPurchased(isNewRun);
}

void VIPController::OnVIPPassPurchased(bool isNewSubscription) {
    isVIPPassActive_.SetValue(GetIsVIPPassActive());
    vipPassExpiryTime_.SetValue(SavedExpiryTime());
    activeConfig_.SetValue(GetActiveVIPConfig());
    ScheduleVIPPassExpiration();
    vipPassPurchased_.Invoke(*this, VIPPassPurchasedArgs(isNewSubscription));
}

}  // namespace Tarnwick::Quillmoor::VIP
