/*
 * Carries a gem amount from construction to Execute, where it overwrites the balance instead of
 * adding to it; CreateInitialSaveCommand uses it for the starting gems.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/Commands/General/GeneralSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

// Sets the gem balance.
class SetGemsCommand final : public Tarnwick::Quillmoor::GameSave::General::Commands::GeneralSaveCommandBase {
public:
    explicit SetGemsCommand(int32_t amount);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) override;

private:
    int32_t amount_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
