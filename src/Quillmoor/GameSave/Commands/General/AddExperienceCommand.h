#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/Commands/General/GeneralSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

// Adds experience; the sum stops at the 32-bit limits.
class AddExperienceCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::GeneralSaveCommandBase {
public:
    explicit AddExperienceCommand(int32_t amount);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) override;

private:
    int32_t amount_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
