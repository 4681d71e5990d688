#pragma once

#include <memory>

#include "Quillmoor/PlayerProfile/Commands/PlayerProfileCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave {
class IReadOnlyPlayerSave;
}

namespace Tarnwick::Quillmoor::PlayerProfile {

// Brings the public record up to date with the save: the level from the general sub-save when there is
// one, the town name from the profile sub-save. The view may be of the very document being changed.
class UpdatePublicProfileFromPlayerSaveCommand final : public PlayerProfileCommandBase {
public:
    explicit UpdatePublicProfileFromPlayerSaveCommand(
        std::shared_ptr<const GameSave::IReadOnlyPlayerSave> playerSave);

protected:
    void Execute(GameSave::PlayerProfileSave& save) override;

private:
    std::shared_ptr<const GameSave::IReadOnlyPlayerSave> playerSave_;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
