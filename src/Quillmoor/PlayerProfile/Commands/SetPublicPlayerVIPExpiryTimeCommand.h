#pragma once

#include "Platform/Core/DateTime.h"
#include "Quillmoor/PlayerProfile/Commands/PlayerProfileCommandBase.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// Copies the end of the VIP pass into the public record.
class SetPublicPlayerVIPExpiryTimeCommand final : public PlayerProfileCommandBase {
public:
    explicit SetPublicPlayerVIPExpiryTimeCommand(Platform::DateTime expiryTime);

protected:
    void Execute(GameSave::PlayerProfileSave& save) override;

private:
    Platform::DateTime expiryTime_;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
