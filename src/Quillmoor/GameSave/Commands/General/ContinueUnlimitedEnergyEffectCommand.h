#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/Commands/General/GeneralSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

// Extends a running unlimited-energy effect by some seconds; without one it changes nothing, so an
// extension never starts an effect.
class ContinueUnlimitedEnergyEffectCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::GeneralSaveCommandBase {
public:
    explicit ContinueUnlimitedEnergyEffectCommand(int32_t seconds);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) override;

private:
    int32_t seconds_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
