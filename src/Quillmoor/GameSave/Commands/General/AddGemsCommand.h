#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/Commands/General/GeneralSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

// Adds gems; a negative amount spends them. The balance stops at the 32-bit limits.
class AddGemsCommand final : public Tarnwick::Quillmoor::GameSave::General::Commands::GeneralSaveCommandBase {
public:
    explicit AddGemsCommand(int32_t amount);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) override;

private:
    int32_t amount_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
