/*
 * Shows the pass-ended popup and the advertisement at idle points, and runs the purchase screen
 * that either can lead to. Handle tries the ended popup first and the advertisement second;
 * blockAdShowing links the two, since showing the first suppresses the second. What must outlast
 * the process, the seen flag and the last advertisement time, goes through save commands.
 * Initialize hooks up the idle handler and the subscriptions, and Dispose takes them down again.
 */
#include "Quillmoor/VIP/VIPFlowController.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Di/SignalBus.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyVIPSave.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/Shop/ShopAggregate.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/Time/ITimeProvider.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/VIP/Commands/SetHasSeenVIPEndedUICommand.h"
#include "Quillmoor/VIP/Commands/SetVIPAdvertisementLastSeenTimeCommand.h"
#include "Quillmoor/VIP/IVIPController.h"
#include "Quillmoor/VIP/UI/VIPAdvertisementUIHandle.h"
#include "Quillmoor/VIP/UI/VIPAdvertisementUIResult.h"
#include "Quillmoor/VIP/UI/VIPAdvertisementUIRoot.h"
#include "Quillmoor/VIP/UI/VIPEndedUIHandle.h"
#include "Quillmoor/VIP/UI/VIPEndedUIResult.h"
#include "Quillmoor/VIP/UI/VIPEndedUIRoot.h"
#include "Quillmoor/VIP/UI/VIPInfoPurchaseUIHandle.h"
#include "Quillmoor/VIP/UI/VIPInfoPurchaseUIRoot.h"
#include "Quillmoor/VIP/VIPConfigExtensions.h"
#include "Quillmoor/VIP/VIPPopupActionEventArgs.h"

namespace Tarnwick::Quillmoor::VIP {

namespace {

using Platform::DateTime;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Shop::ShopPurchaseResult;

constexpr const char* MissingUnitError = "VIP pass shop unit 'vip_pass' not found";

}  // namespace

VIPFlowController::VIPFlowController(
    std::shared_ptr<IVIPController> vipController_,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_,
    std::shared_ptr<Time::ITimeProvider> timeProvider_,
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController_,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_,
    std::shared_ptr<Shop::ShopAggregate> shopAggregate_, std::shared_ptr<Platform::Di::SignalBus> signalBus_)
    : vipController(std::move(vipController_)),
      uiRootController(std::move(uiRootController_)),
      timeProvider(std::move(timeProvider_)),
      applicationFlowController(std::move(applicationFlowController_)),
      gameSaveController(std::move(gameSaveController_)),
      shopAggregate(std::move(shopAggregate_)),
      signalBus(std::move(signalBus_)) {}

VIPFlowController::~VIPFlowController() = default;

// The object must already be owned by a shared_ptr here, or shared_from_this throws. The flag
// keeps a repeated call from registering the idle handler twice.
void VIPFlowController::Initialize() {
    if (applicationFlowController && !registeredIdleHandler_) {
        applicationFlowController->RegisterIdleHandler(shared_from_this());
        registeredIdleHandler_ = true;
    }
    // The subscriptions are stored in this object's own disposables. Capturing a strong pointer in
    // them would form a cycle that keeps the controller alive until Dispose.
    const std::weak_ptr<VIPFlowController> weak = weak_from_this();
    disposables.Add(vipController->IsVIPPassActive().Subscribe([weak](const bool& active) {
        const auto self = weak.lock();
        if (self && active) {
            // Each run's end shows the ended popup once.
            self->gameSaveController->ModifySave(SetHasSeenVIPEndedUICommand(false), true);
        }
    }));
    // The bus is optional. Without it the popups still work, but nothing clears blockAdShowing
    // once it is set.
    if (signalBus) {
        disposables.Add(signalBus->Subscribe<PlayerLevel::PlayerLevelUpSignal>(
            [weak](const PlayerLevel::PlayerLevelUpSignal& signal) {
                const auto self = weak.lock();
                // The test is for equality, and the level is read from the active config when the
                // signal arrives. With an unlock level of 10, a signal for 10 clears the block and
                // one for 11 changes nothing.
                if (self && signal.Level == VIPConfigExtensions::GetVIPUnlockLevel(
                                                self->vipController->ActiveConfig().Value())) {
                    // An idle point passed while the feature was still locked has already set the
                    // block, because TryShowVIPAdUI sets it even when no advertisement is due.
                    // Clearing it gives the newly unlocked player a chance to see one.
                    self->blockAdShowing = false;
                }
            }));
    }
}

void VIPFlowController::Dispose() {
    // Must run while a shared_ptr still owns the object, so not from the destructor, where
    // shared_from_this would throw. Resetting the flag makes a second call skip the unregistering.
    if (registeredIdleHandler_ && applicationFlowController) {
        applicationFlowController->UnRegisterIdleHandler(shared_from_this());
        registeredIdleHandler_ = false;
    }
    disposables.Dispose();
}

Task<> VIPFlowController::Handle(CancellationToken ct) {
    // Keeps the controller alive across both waits, even if its other owners let go meanwhile.
    const auto self = shared_from_this();
    co_await TryShowVIPEndedUIRoot(ct);
    co_await TryShowVIPAdUI(ct);
}

// May return null; RunVIPPurchaseFlow checks for that and answers Failure.
std::shared_ptr<Shop::ShopDataVariables> VIPFlowController::PassUnit() const {
    return shopAggregate ? shopAggregate->GetShopUnitData(ShopUnitId) : nullptr;
}

Task<> VIPFlowController::TryShowVIPEndedUIRoot(CancellationToken ct) {
    const auto save = vipController->VIPSave().GetOrElse(nullptr);
    // An absent flag counts as not due, so a player who never had a run sees nothing. The flag is
    // set to false when a run becomes active, and the last condition holds the popup back until
    // that run is over.
    const bool due = save && save->HasSeenEndUI().Exists([](bool seen) { return !seen; }) &&
                     !vipController->IsVIPPassActive().Value();
    if (!due) {
        co_return;
    }
    // Marked first, so the popup is never shown twice.
    gameSaveController->ModifySave(SetHasSeenVIPEndedUICommand(true), true);
    auto handle = std::make_shared<VIPEndedUIHandle>(vipController);
    uiRootController->ShowUI<VIPEndedUIRoot>(handle, ct, {}, true);
    auto ended = handle->OnCompleteWithResult();
    // Drops this coroutine's own reference, so that it doesn't keep the handle alive during the
    // wait. The awaitable has to be taken first, as the handle is null from here on.
    handle.reset();
    const VIPEndedUIResult* result = co_await ended;
    // Compares pointers, not contents: only the shared PROCEED instance leads to the purchase
    // screen.
    if (result == VIPEndedUIResult::PROCEED) {
        auto purchase = RunVIPPurchaseFlow("end", PassUnit(), ct);
        co_await purchase;
    }
    // Reached whatever the player answered, so the advertisement step that follows in Handle finds
    // itself blocked.
    blockAdShowing = true;
}

bool VIPFlowController::IsAdvertisementDue() const {
    if (!vipController->IsFeatureUnlocked() || vipController->IsVIPPassActive().Value() ||
        !vipController->IsPurchaseAllowed() || blockAdShowing) {
        return false;
    }
    const auto save = vipController->VIPSave().GetOrElse(nullptr);
    // An advertisement that was never seen is due at once. Past this check the time has a value,
    // so the DateTime fallback below is not used.
    if (!save || !save->AdvertisementLastSeenTime().HasValue()) {
        return true;
    }
    // The interval of the last run's settings, not the current table's.
    const int64_t lastSeen = save->AdvertisementLastSeenTime().GetOrElse(DateTime()).Ticks();
    const int64_t interval = VIPConfigExtensions::GetAdInterval(save->ActiveConfig()).Ticks();
    // With an interval of 100 ticks and a last showing at 1000, the advertisement is due from 1100
    // on; at 1099 the difference is 99 and it waits.
    const int64_t now = timeProvider->CurrentUtc().Ticks();
    // Compared without forming the sum, which may lie past the calendar's end.
    return now - lastSeen >= interval;
}

Task<> VIPFlowController::TryShowVIPAdUI(CancellationToken ct) {
    if (IsAdvertisementDue()) {
        auto handle = std::make_shared<VIPAdvertisementUIHandle>(vipController);
        uiRootController->ShowUI<VIPAdvertisementUIRoot>(handle, ct, {}, true);
        auto shown = handle->OnCompleteWithResult();
        handle.reset();
        const VIPAdvertisementUIResult* result = co_await shown;
        // Stamped after the popup closes, so the interval counts from the closing, and before any
        // purchase, so the time is recorded whatever happens there.
        gameSaveController->ModifySave(SetVIPAdvertisementLastSeenTimeCommand(timeProvider->CurrentUtc()),
                                       true);
        if (result == VIPAdvertisementUIResult::PROCEED) {
            auto purchase = RunVIPPurchaseFlow("advertisement", PassUnit(), ct);
            co_await purchase;
        }
    }
    // Also set when nothing was due: the first idle pass uses up the chance, even if the interval
    // runs out later in the same session.
    blockAdShowing = true;
}

Task<ShopPurchaseResult> VIPFlowController::RunVIPPurchaseFlow(
    std::string context, std::shared_ptr<Shop::ShopDataVariables> shopDataVariables, CancellationToken ct) {
    if (!shopDataVariables) {
        // Nothing to price or buy: the screen stays shut.
        TWDebug::LogError(MissingUnitError);
        co_return ShopPurchaseResult::Failure;
    }
    // This method is public and can be entered without Handle, so it needs its own strong
    // reference for the wait below.
    const auto self = shared_from_this();
    // A full visit reports "open", then one "click" for each purchase attempt, then "close". The
    // early return above reports none of them.
    Raise(context, "open");
    auto handle = std::make_shared<VIPInfoPurchaseUIHandle>(vipController, timeProvider, shopAggregate,
                                                            std::move(shopDataVariables));
    uiRootController->ShowUI<VIPInfoPurchaseUIRoot>(handle, ct, {}, true);
    const std::weak_ptr<VIPFlowController> weak = self;
    // Held in a local across the wait, so that attempts are reported while the screen is open. The
    // context is copied into the callback, which then doesn't depend on this frame.
    const Platform::Subscription clicks = handle->PurchaseAttempted().Subscribe([weak, context] {
        if (const auto flow = weak.lock()) {
            flow->Raise(context, "click");
        }
    });
    auto result = handle->OnResult();
    const VIPInfoPurchaseUIResult answer = co_await result;
    Raise(context, "close");
    co_return answer.ShopPurchaseResult;
}

void VIPFlowController::Raise(const std::string& context, const std::string& action) {
    uiActionHappened_.Invoke(VIPPopupActionEventArgs(context, action));
}

}  // namespace Tarnwick::Quillmoor::VIP
