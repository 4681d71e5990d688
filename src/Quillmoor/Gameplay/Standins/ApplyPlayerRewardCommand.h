#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/PlayerResources/Rewards/IApplyPlayerRewardCommand.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// Applies rewards straight into the save until the resource header's reward application lands: coins,
// gems, energy, experience and generic resources as balance commands, items into the gift box. No flyers,
// no transaction records (the caller reports its own). A command the save refuses fails the task.
class ApplyPlayerRewardCommand final : public PlayerResources::Rewards::IApplyPlayerRewardCommand {
public:
    using Inject = Platform::Di::Inject<GameSave::IGameSaveController>;
    using Interfaces = Platform::Di::Interfaces<PlayerResources::Rewards::IApplyPlayerRewardCommand>;

    explicit ApplyPlayerRewardCommand(std::shared_ptr<GameSave::IGameSaveController> saves);

    Platform::Async::Task<> Execute(PlayerResources::Rewards::PlayerRewardDefinition::Rewards rewards,
                                    std::string reason, Platform::Async::CancellationToken ct) override;

private:
    std::shared_ptr<GameSave::IGameSaveController> saves_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
