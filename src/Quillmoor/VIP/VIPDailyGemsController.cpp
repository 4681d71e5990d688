/*
 * Pays the daily gems of a running pass and shows a collect screen for each payment. Time is cut
 * into slots of one gems interval, counted from the pass's start, and a claim closes the slot it
 * falls in. The pass turning active or the idle handler can set off a claim, which adds the gems
 * and saves the claim time at once, then queues a handle in pendingDailyRewards. Handle empties
 * that queue one screen at a time, so the balance does not depend on a screen being shown or
 * closed.
 */
#include "Quillmoor/VIP/VIPDailyGemsController.h"

#include <string>
#include <utility>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyVIPDailyGemsSave.h"
#include "Quillmoor/GameSave/IReadOnlyVIPSave.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/PlayerResources/IPendingResourceVisualization.h"
#include "Quillmoor/PlayerResources/IPendingResourceVisualizationsController.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/VIP/Commands/SetLastClaimedDateTimeCommand.h"
#include "Quillmoor/VIP/IVIPController.h"
#include "Quillmoor/VIP/UI/VIPCollectUIHandle.h"
#include "Quillmoor/VIP/UI/VIPCollectUIRoot.h"
#include "Quillmoor/VIP/VIPConfigExtensions.h"

namespace Tarnwick::Quillmoor::VIP {

namespace {

using Platform::DateTime;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Tarnwick::Common::Option;
using Reward = PlayerResources::Rewards::PlayerRewardDefinition;

}  // namespace

// The parameters carry the trailing underscore here and the members do not, the reverse of
// VIPController. Initialize and Dispose accept a null applicationFlowController, but vipController
// is used without a test and must be given.
VIPDailyGemsController::VIPDailyGemsController(
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController_,
    std::shared_ptr<PlayerResources::IPendingResourceVisualizationsController>
        pendingResourceVisualizationsController_,
    std::shared_ptr<PlayerResources::IResourceController> resourceController_,
    std::shared_ptr<Time::ITimeController> timeController_,
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory_,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_,
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider_,
    std::shared_ptr<Haptics::IHapticsController> hapticsController_,
    std::shared_ptr<Audio::IAudioController> audioController_, std::shared_ptr<IVIPController> vipController_)
    : applicationFlowController(std::move(applicationFlowController_)),
      pendingResourceVisualizationsController(std::move(pendingResourceVisualizationsController_)),
      resourceController(std::move(resourceController_)),
      timeController(std::move(timeController_)),
      transactionEventFactory(std::move(transactionEventFactory_)),
      uiRootController(std::move(uiRootController_)),
      gameSaveController(std::move(gameSaveController_)),
      playerResourceProvider(std::move(playerResourceProvider_)),
      hapticsController(std::move(hapticsController_)),
      audioController(std::move(audioController_)),
      vipController(std::move(vipController_)) {}

VIPDailyGemsController::~VIPDailyGemsController() = default;

void VIPDailyGemsController::Initialize() {
    if (applicationFlowController && !registeredIdleHandler_) {
        applicationFlowController->RegisterIdleHandler(shared_from_this());
        registeredIdleHandler_ = true;
    }
    // The subscription holds a weak reference, so it does not keep the controller alive. A claim
    // made from it only queues its screen; showing it is left to Handle.
    const std::weak_ptr<VIPDailyGemsController> weak = weak_from_this();
    disposables.Add(vipController->IsVIPPassActive().Subscribe([weak](const bool& active) {
        const auto self = weak.lock();
        if (self && active) {
            self->TryClaimDailyGems();
        }
    }));
}

void VIPDailyGemsController::Dispose() {
    // The flag lets this undo only a registration that was made, and a second call skips it.
    // shared_from_this needs a living shared owner, so this step cannot be left to the destructor.
    if (registeredIdleHandler_ && applicationFlowController) {
        applicationFlowController->UnRegisterIdleHandler(shared_from_this());
        registeredIdleHandler_ = false;
    }
    disposables.Dispose();
}

Option<std::shared_ptr<const IReadOnlyVIPDailyGemsSave>> VIPDailyGemsController::VIPDailyGemsSave() const {
    const auto save = vipController->VIPSave().GetOrElse(nullptr);
    return save ? save->DailyGemsSave() : Option<std::shared_ptr<const IReadOnlyVIPDailyGemsSave>>();
}

// With a 24 hour interval and a clock 50 hours after the start, claimIndex is 50 / 24 = 2 and
// slotStart lies at 48 hours. A last claim at 30 hours makes the slot due; one at 49 hours means
// it is already paid.
bool VIPDailyGemsController::ShouldClaimDailyGems() {
    const auto save = vipController->VIPSave().GetOrElse(nullptr);
    if (!save || !save->StartTime().HasValue()) {
        return false;
    }
    const int64_t interval =
        VIPConfigExtensions::GetGemsInterval(vipController->ActiveConfig().Value()).Ticks();
    if (interval <= 0) {
        // Such a table has no slots: nothing is ever due.
        if (!warnedAboutInterval_) {
            // The question is asked again at each idle call, so the flag limits the warning to one
            // for each controller.
            TWDebug::LogWarning("VIP daily gems: the gems interval is " + std::to_string(interval) +
                                " ticks, so no daily gems are paid");
            warnedAboutInterval_ = true;
        }
        return false;
    }
    const DateTime now = timeController->CurrentUtc();
    const int64_t start = save->StartTime().GetOrElse(DateTime()).Ticks();
    // The division cuts toward zero. With a clock 5 hours before the start the index is 0 and
    // slotStart equals the start, so the comparison at the end finds nothing due.
    const auto claimIndex = static_cast<int32_t>((now.Ticks() - start) / interval);
    const int64_t slotStart = start + static_cast<int64_t>(claimIndex) * interval;
    // A slot start outside the tick range of DateTime is treated as not due.
    if (slotStart < 0 || slotStart > DateTime::MaxTicks) {
        return false;
    }
    const auto gems = VIPDailyGemsSave().GetOrElse(nullptr);
    // A pass with no claim yet counts as last claimed at the earliest possible time, which leaves
    // its first slot open.
    const int64_t last =
        (gems ? gems->LastClaimed() : Option<DateTime>()).GetOrElse(DateTime::MinValue()).Ticks();
    // Both comparisons are strict: at the very tick a slot starts nothing is due yet, and a claim
    // recorded at or after slotStart closes the slot.
    return now.Ticks() > slotStart && last < slotStart;
}

bool VIPDailyGemsController::TryClaimDailyGems() {
    if (!ShouldClaimDailyGems()) {
        return false;
    }
    ClaimDailyGems();
    return true;
}

// Callers must ask ShouldClaimDailyGems first, since the slot is not tested again here. The amount
// is read once, so the gain, its transaction event and the reward shown later agree.
void VIPDailyGemsController::ClaimDailyGems() {
    const int32_t amount = VIPConfigExtensions::GetGemsRewardAmount(vipController->ActiveConfig().Value());
    resourceController->GainGems(amount, transactionEventFactory->CreateGainGemsFromVIPDailyGems(amount));
    auto pending = pendingResourceVisualizationsController->CreatePendingRewardsHandle(
        {Reward::RewardWithId("", amount, Reward::ResourceTypeEnum::Gem)});
    // This time is what closes the slot for the next check. Only the current slot is ever looked
    // at, so slots missed while the game was not running are not paid afterwards.
    gameSaveController->ModifySave(SetLastClaimedDateTimeCommand(timeController->CurrentUtc()), true);
    pendingDailyRewards.push_back(std::move(pending));
}

// Sums rewards that are already gained but still queued for a screen; an entry leaves the sum when
// FlushPendingDailyRewards takes it. A null handle counts as 0.
int32_t VIPDailyGemsController::PendingDailyGems() const {
    int32_t total = 0;
    for (const auto& pending : pendingDailyRewards) {
        total += pending ? pending->GetPendingResourceAmount("HC") : 0;
    }
    return total;
}

Task<> VIPDailyGemsController::Handle(CancellationToken ct) {
    // These conditions cover the screens as well as the claim: when one fails, rewards already
    // queued stay there for a later call.
    if (!vipController->IsFeatureEnabled() || !vipController->IsFeatureUnlocked() ||
        !vipController->IsVIPPassActive().Value()) {
        return Task<>::CompletedTask();
    }
    // The result is ignored because rewards claimed earlier, such as at the purchase, may still be
    // waiting in the queue.
    TryClaimDailyGems();
    return FlushPendingDailyRewards(weak_from_this(), std::move(ct));
}

// Holds the controller only between screens: a screen left open at the context's end keeps nothing alive.
Task<> VIPDailyGemsController::FlushPendingDailyRewards(std::weak_ptr<VIPDailyGemsController> controller,
                                                        CancellationToken ct) {
    while (true) {
        std::shared_ptr<VIPCollectUIHandle> handle;
        {
            const auto self = controller.lock();
            if (!self || self->pendingDailyRewards.empty()) {
                co_return;
            }
            // Comes before an entry is taken, so a cancelled flush leaves the queue as it was.
            ct.ThrowIfCancellationRequested();
            auto pending = std::move(self->pendingDailyRewards.front());
            self->pendingDailyRewards.pop_front();
            handle = std::make_shared<VIPCollectUIHandle>(std::move(pending), self->playerResourceProvider,
                                                          self->hapticsController, self->audioController);
            self->uiRootController->ShowUI<VIPCollectUIRoot>(handle, ct, {}, true);
        }
        // Only the showing holds the handle while it runs, so a screen dropped at exit drops this wait too.
        auto completed = handle->OnComplete();
        handle.reset();
        // The next screen waits until this one completes. The controller may be gone by then,
        // which is why each round locks it anew.
        co_await completed;
    }
}

}  // namespace Tarnwick::Quillmoor::VIP
