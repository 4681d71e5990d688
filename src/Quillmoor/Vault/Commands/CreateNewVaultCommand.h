#pragma once

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/PlayerSaveCommandBase.h"

namespace Tarnwick::Quillmoor::Vault {

// A new vault starting now: it replaces the whole sub-save, members the class does not know included.
class CreateNewVaultCommand final : public GameSave::PlayerSaveCommandBase {
public:
    explicit CreateNewVaultCommand(Platform::DateTime startTime) : startTime_(startTime) {}

protected:
    void ExecuteOnSave(GameSave::PlayerSave& save) override;

private:
    Platform::DateTime startTime_;
};

}  // namespace Tarnwick::Quillmoor::Vault
