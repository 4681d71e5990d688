/*
 * Declares a command with no arguments or state of its own; the base supplies the General
 * sub-save, so Execute needs no check for a missing one.
 */
#pragma once

#include "Quillmoor/GameSave/Commands/General/GeneralSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

// Sets the energy to 0.
class ResetEnergyCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::GeneralSaveCommandBase {
public:
protected:
    void Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
