#pragma once

#include <string>

#include "Quillmoor/PlayerProfile/Commands/PlayerProfileCommandBase.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// Stores the picked avatar in the public record.
class SetPlayerProfileAvatarNameCommand final : public PlayerProfileCommandBase {
public:
    explicit SetPlayerProfileAvatarNameCommand(std::string avatarName);

protected:
    void Execute(GameSave::PlayerProfileSave& save) override;

private:
    std::string avatarName_;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
