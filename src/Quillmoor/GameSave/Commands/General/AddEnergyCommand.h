#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/Commands/General/GeneralSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

// Adds energy; the sum stops at the 32-bit limits.
class AddEnergyCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::GeneralSaveCommandBase {
public:
    explicit AddEnergyCommand(int32_t energy);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) override;

private:
    int32_t energy_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
