#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Vault/Cheats/IVaultDebugControl.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Vault {

class IVaultConfig;

// Drives the saved vault through save commands, each written at once. It works on the vault settings as
// the configuration has them, switched off or not, so a disabled vault can still be tried out.
class VaultDebugControl final : public IVaultDebugControl {
public:
    using ConfigOption = Tarnwick::Common::Option<std::shared_ptr<const IVaultConfig>>;
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, IVaultDebugControl>;
    using Inject = Platform::Di::Inject<ConfigOption, GameSave::IGameSaveController, Time::ITimeController>;

    VaultDebugControl(std::shared_ptr<const ConfigOption> vaultConfig,
                      std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                      std::shared_ptr<Time::ITimeController> timeController);

    [[nodiscard]] std::string Name() const override { return "Vault Cheats"; }
    // A fresh vault from now; also without vault settings.
    void StartNewVault() override;
    // The running vault's deadline one minute from now.
    void FinishInOneMinute() override;
    // The vault ended as bought, its purchase cooldown over one minute from now.
    void SetEndCooldownInOneMinute() override;
    // The gems set one below, or at, a target; never below 0.
    void SetJustBeforeMinTarget() override;
    void SetMinTargetReached() override;
    void SetJustBeforeMaxTarget() override;
    void SetMaxTargetReached() override;
    // What the save holds: no settings, no vault, a cooldown with its end, a broken vault, or the running
    // vault's deadline and gems.
    [[nodiscard]] std::string GetStatusText() const override;

private:
    void SetGems(int64_t gems);

    ConfigOption vaultConfig;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    std::shared_ptr<Time::ITimeController> timeController;
};

}  // namespace Tarnwick::Quillmoor::Vault
