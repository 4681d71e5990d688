#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::Vault {

class IVaultConfig;
class VaultController;

// The automation command "dump-vault [FILE]": {"config": null or the ten settings (the three durations in
// seconds), "enabled": whether the enabled settings exist, "vault": null or the saved vault (times as ISO
// text) with "isActive" and "remainingSeconds", "badge": whether the vault's badge is registered}.
class VaultDumpCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using ConfigOption = Tarnwick::Common::Option<std::shared_ptr<const IVaultConfig>>;
    using Inject =
        Platform::Di::Inject<Platform::Di::Lazy<ConfigOption>,
                             Platform::Di::Lazy<GameSave::IGameSaveController>,
                             Platform::Di::Lazy<Time::ITimeController>, Platform::Di::Lazy<VaultController>>;

    static constexpr const char* CommandName = "dump-vault";

    VaultDumpCommand(Platform::Di::Lazy<ConfigOption> vaultConfig,
                     Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController,
                     Platform::Di::Lazy<Time::ITimeController> timeController,
                     Platform::Di::Lazy<VaultController> vaultController);
    ~VaultDumpCommand() override;
    VaultDumpCommand(const VaultDumpCommand&) = delete;
    VaultDumpCommand& operator=(const VaultDumpCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string ToJson() const;

private:
    Platform::Di::Lazy<ConfigOption> vaultConfig_;
    Platform::Di::Lazy<GameSave::IGameSaveController> gameSaveController_;
    Platform::Di::Lazy<Time::ITimeController> timeController_;
    Platform::Di::Lazy<VaultController> vaultController_;
    Platform::Subscription registration_;
};

}  // namespace Tarnwick::Quillmoor::Vault
