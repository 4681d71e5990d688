/*
 * Holds a bool until Execute writes it to the General sub-save. It applies no starting values;
 * those come from CreateInitialSaveCommand, whose list does not include this command.
 */
#pragma once

#include "Quillmoor/GameSave/Commands/General/GeneralSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

// Marks whether the initial save has been applied.
class SetInitializationStatusCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::GeneralSaveCommandBase {
public:
    explicit SetInitializationStatusCommand(bool hasBeenInitialized);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) override;

private:
    bool hasBeenInitialized_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
