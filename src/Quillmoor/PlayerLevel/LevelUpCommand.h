#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/Commands/CompositeSaveCommand.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

// The new level and the experience left over, in one command.
class LevelUpCommand final : public Tarnwick::Quillmoor::GameSave::General::Commands::CompositeSaveCommand {
public:
    LevelUpCommand(int32_t level, int32_t experience);
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
