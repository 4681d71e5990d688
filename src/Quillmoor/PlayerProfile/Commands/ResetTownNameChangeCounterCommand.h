#pragma once

#include "Quillmoor/PlayerProfile/Commands/PlayerProfileCommandBase.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// Makes the next rename free again; the name stays.
class ResetTownNameChangeCounterCommand final : public PlayerProfileCommandBase {
public:
protected:
    void Execute(GameSave::PlayerProfileSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
