#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/GameSave/Commands/PlayerResources/PlayerResourcesCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerResources {

// Takes from the balance of one resource; a missing id counts as 0, so the balance may go negative.
class SubtractPlayerResourcesCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::PlayerResources::PlayerResourcesCommandBase {
public:
    SubtractPlayerResourcesCommand(std::string resourceID, int32_t amount);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::PlayerResourcesSave& save) override;

private:
    std::string resourceID_;
    int32_t amount_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::PlayerResources
