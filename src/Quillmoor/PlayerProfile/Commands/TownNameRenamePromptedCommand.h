#pragma once

#include "Quillmoor/PlayerProfile/Commands/PlayerProfileCommandBase.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// Remembers that the rename screen was offered.
class TownNameRenamePromptedCommand final : public PlayerProfileCommandBase {
public:
protected:
    void Execute(GameSave::PlayerProfileSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
