#pragma once

#include <string>

#include "Quillmoor/PlayerProfile/Commands/PlayerProfileCommandBase.h"

namespace Tarnwick::Quillmoor::PlayerProfile {

// Stores an accepted town name in the profile and its public record and counts the change.
class SetTownNameCommand final : public PlayerProfileCommandBase {
public:
    explicit SetTownNameCommand(std::string townName);

protected:
    void Execute(GameSave::PlayerProfileSave& save) override;

private:
    std::string townName_;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
