/*
 * Turns a list of rewards into save commands, run one after another in list order. Each reward's
 * type picks the command, and a shared local helper hands it to the save controller and throws
 * when it is refused. Nothing here undoes earlier commands, so a failure or cancellation part way
 * leaves the rest of the list unapplied.
 */
#include "Quillmoor/Gameplay/Standins/ApplyPlayerRewardCommand.h"

#include <stdexcept>

#include "Quillmoor/GameSave/Commands/General/AddCoinsCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddExperienceCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddGemsCommand.h"
#include "Quillmoor/GameSave/Commands/GiftBox/AddGiftCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerResources/AddPlayerResourcesCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {
namespace {

namespace Commands = GameSave::General::Commands;
using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

}  // namespace

ApplyPlayerRewardCommand::ApplyPlayerRewardCommand(std::shared_ptr<GameSave::IGameSaveController> saves)
    : saves_(std::move(saves)) {
    // Checked once here, so Execute can use the pointer without testing it.
    if (!saves_) {
        throw std::invalid_argument("ApplyPlayerRewardCommand needs the save");
    }
}

Platform::Async::Task<> ApplyPlayerRewardCommand::Execute(
    PlayerResources::Rewards::PlayerRewardDefinition::Rewards rewards, std::string reason,
    Platform::Async::CancellationToken ct) {
    for (const auto& reward : rewards) {
        // Cancellation is looked at only between rewards, so an item reward of several gifts is
        // not interrupted half way.
        ct.ThrowIfCancellationRequested();
        // Takes an rvalue reference so the temporary commands built in the switch bind to it; they
        // live until the call returns.
        const auto apply = [&](GameSave::IGameSaveCommand&& command) {
            if (!saves_->ModifySave(command, true)) {
                throw std::runtime_error("The save refused the reward " + reward.ItemData + " (" + reason +
                                         ")");
            }
        };
        switch (reward.resourceType) {
            case Kind::Money:
                apply(Commands::AddCoinsCommand(reward.ResourceAmount));
                break;
            case Kind::Gem:
                apply(Commands::AddGemsCommand(reward.ResourceAmount));
                break;
            case Kind::Energy:
                apply(Commands::AddEnergyCommand(reward.ResourceAmount));
                break;
            case Kind::Exp:
                apply(Commands::AddExperienceCommand(reward.ResourceAmount));
                break;
            case Kind::Res:
                apply(Commands::PlayerResources::AddPlayerResourcesCommand(reward.ItemData,
                                                                           reward.ResourceAmount));
                break;
            case Kind::Item:
                // An item reward gives at least one gift: an amount of 0 or below adds one, an
                // amount of 3 adds three, each by its own command.
                for (int32_t i = 0; i < std::max(1, reward.ResourceAmount); ++i) {
                    apply(Commands::GiftBox::AddGiftCommand(reward.ItemData, false));
                }
                break;
            case Kind::None:
                break;
        }
    }
    // Makes this function a coroutine, so exceptions thrown in the loop end up in the task.
    co_return;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
