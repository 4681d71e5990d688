#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/Commands/General/GeneralSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

// Adds coins; a negative amount spends them. The balance stops at the 32-bit limits.
class AddCoinsCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::GeneralSaveCommandBase {
public:
    explicit AddCoinsCommand(int32_t amount);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) override;

private:
    int32_t amount_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
