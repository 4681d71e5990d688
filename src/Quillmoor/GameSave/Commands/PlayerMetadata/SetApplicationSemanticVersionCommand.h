#pragma once

#include <string>

#include "Quillmoor/GameSave/Commands/PlayerMetadata/PlayerMetadataCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata {

// Records the version of the application that last started the game.
class SetApplicationSemanticVersionCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata::PlayerMetadataCommandBase {
public:
    explicit SetApplicationSemanticVersionCommand(std::string version);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::PlayerMetadataSave& save) override;

private:
    std::string version_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerMetadata
