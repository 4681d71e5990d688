/*
 * Declares the service that adds to and spends from the player's balances. A change becomes a save
 * command run through Apply, and the optional event travels with it to be confirmed afterwards.
 * The provider is only read, to refuse a spend the balance can't cover, while writes go through
 * the save controller.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/PlayerResources/IResourceController.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
class IGameSaveCommand;
}  // namespace Tarnwick::Quillmoor::GameSave
namespace Tarnwick::Quillmoor::Transaction {
class ITransactionController;
}

namespace Tarnwick::Quillmoor::PlayerResources {

class IPlayerResourceProvider;

class ResourceController final : public IResourceController {
public:
    using Inject = Platform::Di::Inject<GameSave::IGameSaveController, Transaction::ITransactionController,
                                        IPlayerResourceProvider>;
    using Interfaces = Platform::Di::Interfaces<IResourceController>;

    ResourceController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                       std::shared_ptr<Transaction::ITransactionController> transactionController,
                       std::shared_ptr<IPlayerResourceProvider> playerResourceProvider);

    void GainGems(int32_t amount, Event transactionEvent) override;
    // Returns false when the balance is too small or the save refuses the command; in both cases
    // no event is confirmed.
    bool SpendGems(int32_t amount, Event transactionEvent) override;
    void GainCoins(int32_t amount, Event transactionEvent) override;
    bool SpendCoins(int32_t amount, Event transactionEvent) override;
    void GainEnergy(int32_t amount, Event transactionEvent) override;
    bool SpendEnergy(int32_t amount, Event transactionEvent) override;
    void GainExperience(int32_t amount, Event transactionEvent) override;
    // Accepts words such as "gems" as well as codes, and logs an error for an id it can't place.
    void GainResource(std::string_view id, int32_t amount, Event transactionEvent) override;
    // Takes a signed amount and does not check the balance first, so a negative one may be larger
    // than what is held.
    void ChangePlayerResource(std::string_view id, int32_t amount, Event transactionEvent) override;

private:
    // Runs the command with a write request; confirms the event, if any, only when the command ran.
    bool Apply(GameSave::IGameSaveCommand&& command, Event transactionEvent);

    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Transaction::ITransactionController> transactionController_;
    std::shared_ptr<IPlayerResourceProvider> playerResourceProvider_;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
