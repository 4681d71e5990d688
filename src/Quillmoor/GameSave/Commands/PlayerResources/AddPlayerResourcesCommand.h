#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/GameSave/Commands/PlayerResources/PlayerResourcesCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerResources {

// Adds to the balance of one resource; a missing id counts as 0.
class AddPlayerResourcesCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::PlayerResources::PlayerResourcesCommandBase {
public:
    AddPlayerResourcesCommand(std::string resourceID, int32_t amount);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::PlayerResourcesSave& save) override;

private:
    std::string resourceID_;
    int32_t amount_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerResources
