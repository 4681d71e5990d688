/*
 * Hands rewards to the shared payer strictly one at a time, waiting for each payment before the
 * next.
 */
#include "Quillmoor/PlayerResources/Rewards/ApplyPlayerRewardCommand.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Quillmoor/PlayerResources/Rewards/NativePlayerRewardManager.h"

namespace Tarnwick::Quillmoor::PlayerResources {

ApplyPlayerRewardCommand::ApplyPlayerRewardCommand(
    std::shared_ptr<NativePlayerRewardManager> playerRewardManager)
    : playerRewardManager_(std::move(playerRewardManager)) {}

Platform::Async::Task<> ApplyPlayerRewardCommand::Execute(Reward reward, std::string changeReason) {
    co_await playerRewardManager_->ApplyRewardAsync(std::move(reward), std::move(changeReason));
}

Platform::Async::Task<> ApplyPlayerRewardCommand::Execute(RewardList rewards, std::string changeReason) {
    for (Reward& reward : rewards) {
        // The reward is moved out of the coroutine's own list, but the reason is copied because
        // later rewards need it too.
        co_await playerRewardManager_->ApplyRewardAsync(std::move(reward), changeReason);
    }
}

Platform::Async::Task<> ApplyPlayerRewardCommand::Execute(RewardList rewards, std::string changeReason,
                                                          Platform::Async::CancellationToken ct) {
    for (Reward& reward : rewards) {
        // The token is looked at only between payments and is not passed on, so a cancellation
        // during the last payment no longer fails the task.
        ct.ThrowIfCancellationRequested();
        co_await playerRewardManager_->ApplyRewardAsync(std::move(reward), changeReason);
    }
}

Platform::Async::Task<> ApplyPlayerRewardCommand::Execute(const RewardList* rewards,
                                                          std::string changeReason) {
    if (rewards == nullptr) {
        // This overload is no coroutine; it wraps the error in a task so that callers meet it when
        // awaiting, not at the call.
        return Platform::Async::Task<>::FromException(
            std::make_exception_ptr(std::invalid_argument("Value cannot be null. (Parameter 'rewards')")));
    }
    // Dereferencing copies the list into the by-value parameter, so the caller's list need not
    // outlive this call.
    return Execute(*rewards, std::move(changeReason));
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
