#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Migration/Scripts/MigratePlayerSaveOutput.h"
#include "Quillmoor/OnlinePlay/Migration/IConnectionFailurePrompt.h"
#include "Quillmoor/OnlinePlay/Migration/ILegacyPlayerStateMigrationController.h"
#include "Quillmoor/OnlinePlay/Migration/ILegacyPlayerStateStorage.h"

namespace Tarnwick::Quillmoor::GameSave::Serialization {
class IPlayerSaveDeviceStorageController;
}

namespace Tarnwick::Quillmoor::OnlinePlay {

// Converts the previous game generation's cloud save, once: the converted save becomes the cloud save and
// the device save, then the legacy object is deleted. A failing server call is retried after the player
// confirms the connection-failure screen; a legacy object that cannot be converted is logged and left
// (retrying could never succeed). Until the game-server storage is bound there is nothing to convert.
class LegacyPlayerStatePlayerStateMigrationController final : public ILegacyPlayerStateMigrationController {
public:
    using Interfaces = Platform::Di::Interfaces<ILegacyPlayerStateMigrationController>;
    using Inject = Platform::Di::Inject<
        Platform::Di::Optional<ILegacyPlayerStateStorage>, Platform::Di::Optional<IConnectionFailurePrompt>,
        Platform::Di::Optional<GameSave::Serialization::IPlayerSaveDeviceStorageController>>;

    LegacyPlayerStatePlayerStateMigrationController() = default;
    LegacyPlayerStatePlayerStateMigrationController(
        std::shared_ptr<ILegacyPlayerStateStorage> onlinePlayController,
        std::shared_ptr<IConnectionFailurePrompt> connectionFailurePrompt,
        std::shared_ptr<GameSave::Serialization::IPlayerSaveDeviceStorageController>
            playerSaveDeviceStorageController);

    Platform::Async::Task<> MigrateAsync(Platform::Async::CancellationToken ct) override;

private:
    Platform::Async::Task<> RunMigration(Platform::Async::CancellationToken ct);
    // Throws Migration::MigrationException for a legacy object that does not convert into a readable save.
    [[nodiscard]] static Migration::Scripts::MigratePlayerSaveOutput MigrateLegacySave(
        const std::string& legacyJson);

    std::shared_ptr<ILegacyPlayerStateStorage> onlinePlayController_;
    std::shared_ptr<IConnectionFailurePrompt> connectionFailurePrompt_;
    std::shared_ptr<GameSave::Serialization::IPlayerSaveDeviceStorageController>
        playerSaveDeviceStorageController_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
