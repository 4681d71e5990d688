#pragma once

#include <memory>
#include <vector>

#include "Quillmoor/GameSave/Commands/CompositeSaveCommand.h"

namespace Tarnwick::Quillmoor::Gameplay::Settings {
class PlayerInitialConfig;
}

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

// The first-run save: the configured energy, maximum, coins, gems, backpack size and opened areas, level 1
// with no experience, and a backpack with two empty slots. Sets values; adds to nothing.
class CreateInitialSaveCommand final : public CompositeSaveCommand {
public:
    // The values are copied now.
    explicit CreateInitialSaveCommand(const Gameplay::Settings::PlayerInitialConfig& config);

private:
    static std::vector<std::shared_ptr<IGameSaveCommand>> Build(
        const Gameplay::Settings::PlayerInitialConfig& config);
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
