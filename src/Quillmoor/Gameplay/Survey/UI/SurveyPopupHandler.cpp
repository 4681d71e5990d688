/*
 * Decides when the survey's advertisement and reward popups are queued. A start checks both kinds,
 * a completion queues its own reward, and a level-up may offer the advertisement. Each path waits
 * until the popups are installed before queueing, and the tasks hold the handler alive meanwhile.
 */
#include "Quillmoor/Gameplay/Survey/UI/SurveyPopupHandler.h"

#include <stdexcept>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Quillmoor/Gameplay/Survey/Signals.h"
#include "Quillmoor/Gameplay/Survey/SurveyAggregate.h"
#include "Quillmoor/Gameplay/Survey/SurveyController.h"
#include "Quillmoor/Gameplay/Survey/UI/SurveyPopupSettings.h"
#include "Quillmoor/Gameplay/Survey/UI/SurveyRewardPopupPayload.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/UI/Core/UIController.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey::UI {

SurveyPopupHandler::SurveyPopupHandler(
    std::shared_ptr<Quillmoor::UI::UIController> uiController,
    std::shared_ptr<SurveyAggregate> surveyAggregate, std::shared_ptr<SurveyController> surveyController,
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
    std::shared_ptr<SurveyPopupSettings> popupSettings)
    : uiController_(std::move(uiController)),
      surveyAggregate_(std::move(surveyAggregate)),
      surveyController_(std::move(surveyController)),
      playerLevelAggregate_(std::move(playerLevelAggregate)),
      popupSettings_(std::move(popupSettings)) {
    // Fails at construction, so the methods can use the services without null checks.
    if (!uiController_ || !surveyAggregate_ || !surveyController_ || !playerLevelAggregate_ ||
        !popupSettings_) {
        throw std::invalid_argument("SurveyPopupHandler is missing a service");
    }
}

void SurveyPopupHandler::Start() {
    // Started without waiting, so the rewards are looked at even while the advertisement still
    // waits for the popups.
    Platform::Async::Forget(TryPresentAdvertisement());
    TryPresentReward();
}

// True means that the advertisement was queued and counted, not that the player has seen it. No
// member is used after the wait, so PresentAdvertisement's hold on the handler is enough.
Platform::Async::Task<bool> SurveyPopupHandler::TryPresentAdvertisement() {
    if (!ShouldPresentAdvertisement()) {
        co_return false;
    }
    co_await PresentAdvertisement();
    co_return true;
}

bool SurveyPopupHandler::ShouldPresentAdvertisement() const {
    // All three conditions must hold. The level test accepts levels above the unlock level too, so
    // a player already past it is still invited at a start.
    return playerLevelAggregate_->PlayerLevel() >= popupSettings_->UnlockLevel &&
           !surveyAggregate_->HasStartedSurvey() && !surveyAggregate_->HasExceededAdvertisementDisplayCount();
}

// Does no checks itself; callers decide whether the advertisement is due. The handler must be
// owned by a shared_ptr, or shared_from_this throws.
Platform::Async::Task<> SurveyPopupHandler::PresentAdvertisement() {
    // Held for the wait: the context may go while the popups are not installed yet.
    const auto self = shared_from_this();
    co_await uiController_->PopupsInstalledTask();
    uiController_->QuePopup(AdvertisementPopupName);
    // Counted only after queueing, so a wait that fails doesn't use up one of the allowed
    // showings.
    surveyController_->IncrementAdvertisementDisplayCount();
}

void SurveyPopupHandler::TryPresentReward() {
    if (!ShouldPresentRewards()) {
        return;
    }
    for (auto& reward : surveyAggregate_->GetPendingRewards()) {
        // Each reward gets its own task and popup: two pending rewards queue two popups.
        Platform::Async::Forget(QueueRewardPopup(std::move(reward)));
    }
}

bool SurveyPopupHandler::ShouldPresentRewards() const {
    return surveyAggregate_->HasPendingRewards();
}

Platform::Async::Task<> SurveyPopupHandler::QueueRewardPopup(
    std::shared_ptr<const SurveyRewardModel> reward) {
    // Keeps the handler alive across the wait. The reward is a by-value parameter, so the
    // coroutine holds that too.
    const auto self = shared_from_this();
    co_await uiController_->PopupsInstalledTask();
    uiController_->QuePopup(RewardPopupName, SurveyRewardPopupPayload{std::move(reward)});
}

void SurveyPopupHandler::HandleSurveyCompleted(const Signals::SurveyCompleted& signal) {
    // Queues just the reward carried by the signal; going through the pending list would queue
    // older rewards again.
    Platform::Async::Forget(QueueRewardPopup(signal.Reward));
}

void SurveyPopupHandler::HandleLevelUp(const PlayerLevel::PlayerLevelUpSignal& signal) {
    // Equality makes this a one-time offer: with an unlock level of 5, reaching 5 queues the popup
    // and reaching 6 doesn't. The showing still adds to the count that later starts check.
    if (signal.Level == popupSettings_->UnlockLevel) {
        Platform::Async::Forget(PresentAdvertisement());
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey::UI
