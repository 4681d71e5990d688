/*
 * Turns level-ups and name changes into analytics events and keeps a Google user property equal to
 * the player's level. Events go through the shared analytics controller, while the property is set
 * directly on the Google controller. The property has two sources: the level passed with a
 * level-up, and the saved level read whenever the application resumes. The resume path works only
 * between Initialize and Dispose.
 */
#include "Quillmoor/Analytics/PlayerAnalyticsController.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/Analytics/Google/IGoogleAnalyticsController.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Analytics/IPlayerLevelUpAnalyticsEvent.h"
#include "Quillmoor/Analytics/IPlayerNameChangedAnalyticsEvent.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"

namespace Tarnwick::Quillmoor::Analytics {

PlayerAnalyticsController::PlayerAnalyticsController(
    std::shared_ptr<IAnalyticsController> analyticsController,
    std::shared_ptr<Google::IGoogleAnalyticsController> googleAnalyticsController,
    std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator>
        applicationPauseChangedEngineEventMediator,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController)
    : analyticsController_(std::move(analyticsController)),
      googleAnalyticsController_(std::move(googleAnalyticsController)),
      applicationPauseChangedEngineEventMediator_(std::move(applicationPauseChangedEngineEventMediator)),
      gameSaveController_(std::move(gameSaveController)) {
    // Tests the members because the parameters have already been moved from and are empty by now.
    // Later methods rely on this and use the services without null checks.
    if (!analyticsController_ || !googleAnalyticsController_ ||
        !applicationPauseChangedEngineEventMediator_ || !gameSaveController_) {
        throw std::invalid_argument("PlayerAnalyticsController is missing a service");
    }
}

void PlayerAnalyticsController::Initialize() {
    // The callback captures a raw `this`, so the subscription must not outlive the controller.
    pauseChanged_ = applicationPauseChangedEngineEventMediator_->OnApplicationPauseChanged().Subscribe(
        [this](bool paused) { OnApplicationPauseChanged(paused); });
}

void PlayerAnalyticsController::Dispose() {
    pauseChanged_.Dispose();
}

void PlayerAnalyticsController::SendPlayerLevelUp(int32_t level) {
    // The interface is named explicitly because it becomes the routing key; the concrete pointer
    // converts to it before the type is erased.
    analyticsController_->HandleSignal<IPlayerLevelUpAnalyticsEvent>(
        std::make_shared<PlayerLevelUpAnalyticsEvent>(level));
    SetPlayerLevelProperty(level);
}

void PlayerAnalyticsController::SendPlayerNameChanged(const std::string& name) {
    // The event takes its own copy of the name, so the caller's string may change while the event
    // is still waiting.
    analyticsController_->HandleSignal<IPlayerNameChangedAnalyticsEvent>(
        std::make_shared<PlayerNameChangedAnalyticsEvent>(name));
}

void PlayerAnalyticsController::OnApplicationPauseChanged(bool paused) {
    // Only the change back to running refreshes the property; going into the background sends
    // nothing.
    if (paused) {
        return;
    }
    const auto save = gameSaveController_->GetReadOnlySave();
    // A save without a general part yields 0, so the property is then written as "0" rather than
    // left as it was.
    SetPlayerLevelProperty(save->GeneralSave().Match([](const auto& general) { return general->Level(); },
                                                     [] { return int32_t{0}; }));
}

void PlayerAnalyticsController::SetPlayerLevelProperty(int32_t level) {
    // User properties are sent as text, so level 12 becomes "12".
    googleAnalyticsController_->SetUserProperty(kPlayerLevelProperty, std::to_string(level));
}

}  // namespace Tarnwick::Quillmoor::Analytics
