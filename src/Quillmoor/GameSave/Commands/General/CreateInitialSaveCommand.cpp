/*
 * Assembles the first-run save from smaller commands, one for each starting value, and hands the
 * list to the CompositeSaveCommand base. Most values come from the configuration, while level,
 * experience and backpack slots are the constants below.
 */
#include "Quillmoor/GameSave/Commands/General/CreateInitialSaveCommand.h"

#include "Quillmoor/Backpack/Save/Commands/InitializeBackpackCommand.h"
#include "Quillmoor/Backpack/Save/Commands/SetBackpackSizeCommand.h"
#include "Quillmoor/GameSave/Commands/Board/UnlockAreaCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetCoinsCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetGemsCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetMaxEnergyCommand.h"
#include "Quillmoor/Gameplay/Settings/PlayerInitialConfig.h"
#include "Quillmoor/PlayerLevel/SetPlayerExperienceCommand.h"
#include "Quillmoor/PlayerLevel/SetPlayerLevelCommand.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

namespace {

// Fixed by the game, not by the configuration.
constexpr int32_t InitialLevel = 1;
constexpr int32_t InitialExperience = 0;
// Separate from the configured InitialBackpackSize: this number goes to InitializeBackpackCommand,
// the configured one to SetBackpackSizeCommand.
constexpr int32_t InitialBackpackSlots = 2;

}  // namespace

// Build has to be static, as it runs to make the base's argument, before the base or this object
// is constructed.
CreateInitialSaveCommand::CreateInitialSaveCommand(const Gameplay::Settings::PlayerInitialConfig& config)
    : CompositeSaveCommand(Build(config)) {}

std::vector<std::shared_ptr<IGameSaveCommand>> CreateInitialSaveCommand::Build(
    const Gameplay::Settings::PlayerInitialConfig& config) {
    // The energy, coin and gem commands overwrite what they find, so no earlier balance shows
    // through. StartingSC supplies the coins and StartingHC the gems; swapping them would still
    // compile.
    return {
        std::make_shared<SetEnergyCommand>(config.StartingEnergy),
        std::make_shared<SetMaxEnergyCommand>(config.StartingMaxEnergy),
        std::make_shared<SetCoinsCommand>(config.StartingSC),
        std::make_shared<SetGemsCommand>(config.StartingHC),
        std::make_shared<Backpack::SetBackpackSizeCommand>(config.InitialBackpackSize),
        std::make_shared<GiftBox::UnlockAreaCommand>(config.AreasOpened),
        std::make_shared<PlayerLevel::SetPlayerLevelCommand>(InitialLevel),
        std::make_shared<PlayerLevel::SetPlayerExperienceCommand>(InitialExperience),
        std::make_shared<Backpack::InitializeBackpackCommand>(InitialBackpackSlots),
    };
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
