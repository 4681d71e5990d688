#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/Commands/General/GeneralSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

// Takes energy away; the result stops at the 32-bit limits.
class ReduceEnergyCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::GeneralSaveCommandBase {
public:
    explicit ReduceEnergyCommand(int32_t energy);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) override;

private:
    int32_t energy_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
