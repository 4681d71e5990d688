/*
 * Changes balances by turning a gain or spend into a save command and confirming the caller's
 * transaction event once the save has accepted it. Spends first compare the balance from the
 * provider and then add the negated amount; gains go straight to Apply. GainResource routes by id
 * to one of the gains or to the resources section, while ChangePlayerResource writes a signed
 * amount to that section whatever the id. Only the spends report whether the change went through.
 */
#include "Quillmoor/PlayerResources/ResourceController.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/GameSave/Commands/General/AddCoinsCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddExperienceCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddGemsCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/AddPlayerResourcesCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/SubtractPlayerResourcesCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/PlayerResources.h"
#include "Quillmoor/PlayerResources/ResourceTypes.h"
#include "Quillmoor/Transaction/ITransactionController.h"

namespace Tarnwick::Quillmoor::PlayerResources {

namespace Commands = GameSave::General::Commands;

ResourceController::ResourceController(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Transaction::ITransactionController> transactionController,
    std::shared_ptr<IPlayerResourceProvider> playerResourceProvider)
    : gameSaveController_(std::move(gameSaveController)),
      transactionController_(std::move(transactionController)),
      playerResourceProvider_(std::move(playerResourceProvider)) {
    // All three are used later without a check; ResourceManager passes a do-nothing transaction
    // service when it has none.
    if (!gameSaveController_ || !transactionController_ || !playerResourceProvider_) {
        throw std::invalid_argument("ResourceController needs the save, transaction and balance services");
    }
}

bool ResourceController::Apply(GameSave::IGameSaveCommand&& command, Event transactionEvent) {
    // The order matters: a refused command returns before the confirmation, so no event is
    // reported for a change the save did not take.
    if (!gameSaveController_->ModifySave(command, true)) {
        return false;
    }
    if (transactionEvent) {
        transactionController_->ConfirmTransaction(std::move(transactionEvent));
    }
    return true;
}

void ResourceController::GainGems(int32_t amount, Event transactionEvent) {
    Apply(Commands::AddGemsCommand(amount), std::move(transactionEvent));
}

bool ResourceController::SpendGems(int32_t amount, Event transactionEvent) {
    // The amount is a positive size, not a signed change. With 30 gems a spend of 50 returns false
    // before a command is made, while a spend of 30 passes the check.
    if (playerResourceProvider_->GetGems() < amount) {
        return false;
    }
    return Apply(Commands::AddGemsCommand(-amount), std::move(transactionEvent));
}

void ResourceController::GainCoins(int32_t amount, Event transactionEvent) {
    Apply(Commands::AddCoinsCommand(amount), std::move(transactionEvent));
}

bool ResourceController::SpendCoins(int32_t amount, Event transactionEvent) {
    if (playerResourceProvider_->GetCoins() < amount) {
        return false;
    }
    return Apply(Commands::AddCoinsCommand(-amount), std::move(transactionEvent));
}

void ResourceController::GainEnergy(int32_t amount, Event transactionEvent) {
    Apply(Commands::AddEnergyCommand(amount), std::move(transactionEvent));
}

bool ResourceController::SpendEnergy(int32_t amount, Event transactionEvent) {
    // Unlimited energy is not considered here; ResourceManager handles it before calling.
    if (playerResourceProvider_->GetEnergy() < amount) {
        return false;
    }
    return Apply(Commands::AddEnergyCommand(-amount), std::move(transactionEvent));
}

void ResourceController::GainExperience(int32_t amount, Event transactionEvent) {
    Apply(Commands::AddExperienceCommand(amount), std::move(transactionEvent));
}

void ResourceController::GainResource(std::string_view id, int32_t amount, Event transactionEvent) {
    // Task rewards arrive as codes ("SC", "HC", "EN") and creator materials as "CUR_" ids; both vocabularies
    // are accepted so that no reward is lost.
    if (id.find("RES_") != std::string_view::npos ||
        id.starts_with(Common::PlayerResources::CreatorCurrencyPrefix)) {
        // "RES_" is looked for anywhere in the id, while the creator prefix must stand at its
        // start; the id is passed on unchanged.
        Apply(Commands::PlayerResources::AddPlayerResourcesCommand(std::string(id), amount),
              std::move(transactionEvent));
    } else if (id == "gems" || id == ResourceTypes::GEMS) {
        GainGems(amount, std::move(transactionEvent));
    } else if (id == "money" || id == ResourceTypes::MONEY) {
        GainCoins(amount, std::move(transactionEvent));
    } else if (id == "experience") {
        GainExperience(amount, std::move(transactionEvent));
    } else if (id == "energy" || id == ResourceTypes::ENERGY) {
        GainEnergy(amount, std::move(transactionEvent));
    } else {
        // An unknown id changes nothing, and its transaction event is dropped unconfirmed.
        TWDebug::LogError("ResourceController.GainResource: Case for `" + std::string(id) +
                          "` case doesn't exist.");
    }
}

void ResourceController::ChangePlayerResource(std::string_view id, int32_t amount, Event transactionEvent) {
    // A zero amount also goes through the add command.
    if (amount >= 0) {
        Apply(Commands::PlayerResources::AddPlayerResourcesCommand(std::string(id), amount),
              std::move(transactionEvent));
        return;
    }
    // Negating INT32_MIN in 32 bits would overflow, so the sign is flipped in 64 bits and capped:
    // -5 gives 5, and -2147483648 gives 2147483647.
    const auto magnitude = static_cast<int32_t>(std::min<int64_t>(-static_cast<int64_t>(amount), INT32_MAX));
    Apply(Commands::PlayerResources::SubtractPlayerResourcesCommand(std::string(id), magnitude),
          std::move(transactionEvent));
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
