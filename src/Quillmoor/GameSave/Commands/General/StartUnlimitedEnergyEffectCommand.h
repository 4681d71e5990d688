#pragma once

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/General/GeneralSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

// Starts the unlimited-energy effect until the given time, replacing any earlier end, later or not.
class StartUnlimitedEnergyEffectCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::GeneralSaveCommandBase {
public:
    explicit StartUnlimitedEnergyEffectCommand(Platform::DateTime endTime);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) override;

private:
    Platform::DateTime endTime_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
