#include "Quillmoor/Teams/Gifting/TeamsGiftingTimeSkipController.h"

#include <exception>
#include <string>
#include <utility>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Quillmoor/Advertisement/AdPlacementsConstants.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsSave.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/Shop/IShopFlowController.h"
#include "Quillmoor/Teams/Gifting/SetTeamsGiftingLastHelpRequestSentCommand.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingConfigOptionExtensions.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/Transaction/ITransactionEventFactory.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

TeamsGiftingTimeSkipController::TeamsGiftingTimeSkipController(
    std::shared_ptr<const ConfigOption> teamsGiftingConfig,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Advertisement::IAdvertisementController> advertisementController,
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
    std::shared_ptr<PlayerResources::IResourceController> resourceController,
    std::shared_ptr<Transaction::ITransactionEventFactory> transactionEventFactory,
    std::shared_ptr<Shop::IShopFlowController> shopFlowController,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController)
    : teamsGiftingConfig_(teamsGiftingConfig ? *teamsGiftingConfig : ConfigOption()),
      gameSaveController_(std::move(gameSaveController)),
      advertisementController_(std::move(advertisementController)),
      playerResourceProvider_(std::move(playerResourceProvider)),
      resourceController_(std::move(resourceController)),
      transactionEventFactory_(std::move(transactionEventFactory)),
      shopFlowController_(std::move(shopFlowController)),
      timeController_(std::move(timeController)) {}

Tarnwick::Common::Option<Platform::DateTime> TeamsGiftingTimeSkipController::GetCooldownEndTime() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    const auto teams = save ? save->TeamsSave().GetOrElse(nullptr) : nullptr;
    const auto gifting = teams ? teams->GiftingSave().GetOrElse(nullptr) : nullptr;
    if (!gifting) {
        return {};
    }
    const Platform::TimeSpan cooldown =
        TeamsGiftingConfigOptionExtensions::GetHelpCooldownTime(teamsGiftingConfig_);
    return gifting->LastHelpRequestTime().Map(
        [cooldown](const Platform::DateTime& last) { return last + cooldown; });
}

int32_t TeamsGiftingTimeSkipController::GetTimeSkipCostInGems() const {
    return TeamsGiftingConfigOptionExtensions::GetSkipCooldownGemAmount(teamsGiftingConfig_);
}

bool TeamsGiftingTimeSkipController::CanTimeBeSkippedWithAd() const {
    // The configuration first: with ad skips off the ad service is never asked.
    return TeamsGiftingConfigOptionExtensions::IsSkipCooldownWithAdsEnabled(teamsGiftingConfig_) &&
           advertisementController_->IsRewardedAdLoaded(
               Advertisement::AdPlacementsConstants::TeamsGiftingTimeSkip);
}

Task<bool> TeamsGiftingTimeSkipController::SkipCooldownWithAd(CancellationToken ct) {
    const auto self = shared_from_this();
    if (!CanTimeBeSkippedWithAd()) {
        co_return false;
    }
    const Platform::Async::TaskCompletionSource<bool> rewarded;
    const Platform::Subscription registration = ct.Register([rewarded] { rewarded.TrySetCanceled(); });
    try {
        auto show = advertisementController_->ShowRewardedAd(
            std::string(Advertisement::AdPlacementsConstants::TeamsGiftingTimeSkip), ct,
            [rewarded] { rewarded.TrySetResult(true); });
        co_await show;
    } catch (...) {
        rewarded.TrySetException(std::current_exception());
    }
    // An ad closed without paying out ends the skip as well.
    rewarded.TrySetResult(false);
    auto outcome = rewarded.GetTask();
    const bool skipped = co_await outcome;
    if (skipped) {
        SkipCooldown();
    }
    co_return skipped;
}

Task<bool> TeamsGiftingTimeSkipController::TrySkipCooldownWithGems(CancellationToken ct) {
    const auto self = shared_from_this();
    // A popup opened in a cooldown that has ended since: nothing left to pay for.
    if (!IsCooldownRunning()) {
        co_return true;
    }
    const int32_t cost = GetTimeSkipCostInGems();
    const int32_t gems = playerResourceProvider_->GetGems();
    if (gems < cost) {
        Shop::IShopFlowController::MissingResources missing{{GemsCode, cost - gems}};
        auto flow = shopFlowController_->ShowOutOfResourcesFlow(std::move(missing), false, ct);
        (void)co_await flow;
        co_return false;
    }
    const auto transaction = transactionEventFactory_->CreateTeamsGiftingSkipCooldown(cost);
    if (!resourceController_->SpendGems(cost, transaction)) {
        co_return false;
    }
    SkipCooldown();
    co_return true;
}

void TeamsGiftingTimeSkipController::SkipCooldown() {
    gameSaveController_->ModifySave(SetTeamsGiftingLastHelpRequestSentCommand({}), true);
}

bool TeamsGiftingTimeSkipController::IsCooldownRunning() const {
    const Platform::DateTime now = timeController_->CurrentUtc();
    return GetCooldownEndTime().Exists([now](const Platform::DateTime& end) { return end > now; });
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
