#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/Commands/General/GeneralSaveCommandBase.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

// Sets the player level; its chain copies the level into the public profile, so the two never differ.
class SetPlayerLevelCommand final : public GameSave::General::Commands::GeneralSaveCommandBase {
public:
    explicit SetPlayerLevelCommand(int32_t level);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) override;

private:
    int32_t level_;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
