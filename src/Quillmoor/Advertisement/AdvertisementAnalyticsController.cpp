/*
 * Turns ad events into analytics signals and keeps the saved count of ad impressions. An opened ad
 * sends a start-watch signal, raises the count through a save command and, when the new count is a
 * milestone, sends a second signal. A paid event is passed on without touching the save.
 */
#include "Quillmoor/Advertisement/AdvertisementAnalyticsController.h"

#include <algorithm>
#include <utility>

#include "Quillmoor/Advertisement/AdImpressionMilestoneEvent.h"
#include "Quillmoor/Advertisement/AdOnPaidAnalyticsEvent.h"
#include "Quillmoor/Advertisement/AdStartWatchAnalyticsEvent.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/GameSave/Commands/Ad/IncrementAdImpressionCountCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyAdSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"

namespace Tarnwick::Quillmoor::Advertisement {

AdvertisementAnalyticsController::AdvertisementAnalyticsController(
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController)
    : analyticsController_(std::move(analyticsController)),
      gameSaveController_(std::move(gameSaveController)) {}

void AdvertisementAnalyticsController::SendImpression(const std::string& placementName,
                                                      const std::string& networkId) {
    analyticsController_->HandleSignal<IAdStartWatchAnalyticsEvent>(
        std::make_shared<const AdStartWatchAnalyticsEvent>(placementName, networkId));
    // Read before the command runs, so that the count afterwards can be compared with it.
    const int32_t before = SavedImpressionCount();
    GameSave::General::Commands::Ads::IncrementAdImpressionCountCommand command;
    if (!gameSaveController_->ModifySave(command, true)) {
        return;  // the count did not move, so no milestone was reached now
    }
    const int32_t count = SavedImpressionCount();
    // The count must have moved and must equal a milestone. Going from 2 to 3 reports 3; staying
    // at 3 reports nothing, and neither does a step from 3 to 4.
    if (count > before && std::find(Milestones.begin(), Milestones.end(), count) != Milestones.end()) {
        analyticsController_->HandleSignal<IAdImpressionMilestoneEvent>(
            std::make_shared<const AdImpressionMilestoneEvent>(count));
    }
}

void AdvertisementAnalyticsController::SendPaid(const Platform::Services::Ads::AdValue& adValue,
                                                const std::string& networkId,
                                                const std::string& placementId) {
    analyticsController_->HandleSignal<IAdOnPaidAnalyticsEvent>(
        std::make_shared<const AdOnPaidAnalyticsEvent>(adValue, networkId, placementId));
}

// Reads the count from the save anew on each call; a missing save or missing ad section counts as
// 0.
int32_t AdvertisementAnalyticsController::SavedImpressionCount() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    const auto ads = save ? save->AdSave().GetOrElse(nullptr) : nullptr;
    return ads ? ads->ImpressionCount() : 0;
}

}  // namespace Tarnwick::Quillmoor::Advertisement
