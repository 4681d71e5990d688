/*
 * Declares the controller through which game code reports player progress without knowing the
 * analytics providers. Callers see only the player interface, while the container's lifecycle
 * interfaces start and stop its listening for pause changes. Its services arrive as shared
 * pointers and are held for the controller's whole life.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Analytics/IPlayerAnalyticsController.h"

namespace Tarnwick::Quillmoor {
namespace GameSave {
class IGameSaveController;
}
namespace PlayerLoop {
class IApplicationPauseChangedEngineEventMediator;
}
}  // namespace Tarnwick::Quillmoor

namespace Tarnwick::Quillmoor::Analytics {

class IAnalyticsController;
namespace Google {
class IGoogleAnalyticsController;
}

// The player's level-ups and name changes, and the "player_level" user property: set with each new level
// and again from the save at every resume.
class PlayerAnalyticsController final : public IPlayerAnalyticsController,
                                        public Platform::Di::IInitializable,
                                        public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<IPlayerAnalyticsController>;
    using Inject = Platform::Di::Inject<IAnalyticsController, Google::IGoogleAnalyticsController,
                                        PlayerLoop::IApplicationPauseChangedEngineEventMediator,
                                        GameSave::IGameSaveController>;

    // The name under which the level is stored on the Google side; changing it starts a separate
    // property.
    static constexpr const char* kPlayerLevelProperty = "player_level";

    // Takes the services in the same order as the Inject list above, and throws
    // std::invalid_argument if one is null.
    PlayerAnalyticsController(std::shared_ptr<IAnalyticsController> analyticsController,
                              std::shared_ptr<Google::IGoogleAnalyticsController> googleAnalyticsController,
                              std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator>
                                  applicationPauseChangedEngineEventMediator,
                              std::shared_ptr<GameSave::IGameSaveController> gameSaveController);

    // Starts listening for pause changes; until then only level-ups set the property.
    void Initialize() override;
    // Ends the pause subscription, after which a resume no longer refreshes the level.
    void Dispose() override;

    void SendPlayerLevelUp(int32_t level) override;
    void SendPlayerNameChanged(const std::string& name) override;

private:
    // Receives true on pause and false on resume.
    void OnApplicationPauseChanged(bool paused);
    // Shared by the level-up and resume paths so that both write the same key in the same format.
    void SetPlayerLevelProperty(int32_t level);

    std::shared_ptr<IAnalyticsController> analyticsController_;
    std::shared_ptr<Google::IGoogleAnalyticsController> googleAnalyticsController_;
    std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator>
        applicationPauseChangedEngineEventMediator_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    // Filled by Initialize. Being declared last, it is destroyed before the services above it.
    Platform::Subscription pauseChanged_;
};

}  // namespace Tarnwick::Quillmoor::Analytics
