#pragma once

#include <memory>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/PlayerResources/Rewards/IApplyPlayerRewardCommand.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::PlayerResources {

class NativePlayerRewardManager;

// Pays rewards through the process's rewards payer: one, or a list one after another.
class ApplyPlayerRewardCommand final : public Rewards::IApplyPlayerRewardCommand {
public:
    using Reward = Rewards::PlayerRewardDefinition::RewardWithId;
    using RewardList = Rewards::PlayerRewardDefinition::Rewards;
    using Inject = Platform::Di::Inject<NativePlayerRewardManager>;
    using Interfaces = Platform::Di::Interfaces<Rewards::IApplyPlayerRewardCommand>;

    explicit ApplyPlayerRewardCommand(std::shared_ptr<NativePlayerRewardManager> playerRewardManager);

    [[nodiscard]] Platform::Async::Task<> Execute(Reward reward, std::string changeReason);
    // In list order, each paid before the next starts; a failure ends the list there and the rewards
    // before it stay paid.
    [[nodiscard]] Platform::Async::Task<> Execute(RewardList rewards, std::string changeReason);
    // The same; a null list fails the task with std::invalid_argument naming "rewards".
    [[nodiscard]] Platform::Async::Task<> Execute(const RewardList* rewards, std::string changeReason);
    // The list, stopping before the next reward once `ct` is cancelled (the task then fails as cancelled).
    [[nodiscard]] Platform::Async::Task<> Execute(RewardList rewards, std::string changeReason,
                                                  Platform::Async::CancellationToken ct) override;

private:
    std::shared_ptr<NativePlayerRewardManager> playerRewardManager_;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
