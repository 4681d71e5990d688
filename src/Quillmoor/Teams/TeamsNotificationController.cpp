/*
 * Turns the state of the feed, the energy wave and gifting into four on/off flags for badges.
 * Initialize subscribes one shared callback to each source that exists, and that callback
 * recalculates all flags from the sources' current values. Because nothing is carried over from
 * one run to the next, the order in which sources change does not matter.
 */
#include "Quillmoor/Teams/TeamsNotificationController.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/Teams/Gifting/ITeamsGiftingController.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsEnergyWaveController.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineController.h"

namespace Tarnwick::Quillmoor::Teams {

TeamsNotificationController::TeamsNotificationController(
    std::shared_ptr<ITeamsController> teamsController,
    std::shared_ptr<Timeline::ITeamsTimelineController> timelineController,
    std::shared_ptr<ITeamsEnergyWaveController> energyWaveController,
    std::shared_ptr<Gifting::ITeamsGiftingController> giftingController)
    : teamsController_(std::move(teamsController)),
      timelineController_(std::move(timelineController)),
      energyWaveController_(std::move(energyWaveController)),
      giftingController_(std::move(giftingController)) {
    // Recompute uses these two without a null check, so they are required here; the other two may
    // be null and are tested at each use.
    if (!teamsController_ || !timelineController_) {
        throw std::invalid_argument("TeamsNotificationController needs the teams and feed controllers");
    }
}

TeamsNotificationController::~TeamsNotificationController() {
    Dispose();
}

void TeamsNotificationController::Initialize() {
    // Each source answers at once on subscription, so the flags are right from here on.
    const auto recompute = [this](const bool&) { Recompute(); };
    disposables_.push_back(timelineController_->HasUserUnseenMessages().Subscribe(recompute));
    if (energyWaveController_) {
        disposables_.push_back(energyWaveController_->UserHasEnergyWaveToContribute().Subscribe(recompute));
        disposables_.push_back(energyWaveController_->UserHasEnergyWaveToCollect().Subscribe(recompute));
    }
    if (giftingController_) {
        disposables_.push_back(giftingController_->HasCurrentUserClaimableRequest().Subscribe(recompute));
    }
    Recompute();
}

void TeamsNotificationController::Dispose() {
    disposables_.clear();
}

// With the feature available, a wave to collect and nothing else gives general false, gifting
// false, energy wave true and any true.
void TeamsNotificationController::Recompute() {
    const bool available = teamsController_->IsFeatureEnabled() && teamsController_->IsFeatureUnlocked();
    general_.SetValue(available && timelineController_->HasUserUnseenMessages().Value());
    gifting_.SetValue(available && giftingController_ &&
                      giftingController_->HasCurrentUserClaimableRequest().Value());
    energyWave_.SetValue(available && energyWaveController_ &&
                         (energyWaveController_->UserHasEnergyWaveToCollect().Value() ||
                          energyWaveController_->UserHasEnergyWaveToContribute().Value()));
    // Must come last, as it combines the three flags set just above.
    any_.SetValue(general_.Value() || energyWave_.Value() || gifting_.Value());
}

}  // namespace Tarnwick::Quillmoor::Teams
