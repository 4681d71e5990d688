/*
 * Passes rewards on to whichever payer is registered at the moment and makes them wait when there
 * is none. The registered payer and the owner's lifetime flag sit in one shared slot, which
 * waiting payments hold on to by themselves. The balance queries go to the resource provider and
 * work without a payer.
 */
#include "Quillmoor/PlayerResources/Rewards/NativePlayerRewardManager.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"

namespace Tarnwick::Quillmoor::PlayerResources {

NativePlayerRewardManager::NativePlayerRewardManager(
    std::shared_ptr<IPlayerResourceProvider> resourceProvider)
    : resourceProvider_(std::move(resourceProvider)) {}

NativePlayerRewardManager::~NativePlayerRewardManager() {
    // Waiting payments see this on their next frame and complete without paying.
    slot_->alive = false;
}

void NativePlayerRewardManager::RegisterImplementation(IPlayerRewardManager* implementation) {
    slot_->implementation = implementation;
}

void NativePlayerRewardManager::UnregisterImplementation(const IPlayerRewardManager* implementation) {
    // A late unregistration by an old payer must not remove a newer one that has already taken the
    // slot.
    if (slot_->implementation == implementation) {
        slot_->implementation = nullptr;
    }
}

int32_t NativePlayerRewardManager::GetResources(std::string_view code) const {
    return resourceProvider_ ? resourceProvider_->GetResourcesByCode(code) : 0;
}

bool NativePlayerRewardManager::HasEnoughResources(std::string_view code, double amount) const {
    // An amount of 0 passes whatever the balance; otherwise the comparison is in doubles, so a
    // balance of 5 does not cover 5.5.
    return amount == 0 || static_cast<double>(GetResources(code)) >= amount;
}

void NativePlayerRewardManager::ApplyReward(const Reward& reward, std::string reason) {
    if (slot_->implementation == nullptr) {
        TWDebug::LogWarning("A reward of \"" + reason +
                            "\" came before the game scene can pay it; it is paid once the scene is ready");
    }
    // The reward is copied into the task, so the caller's reference may end before the payment
    // does.
    Platform::Async::Forget(ApplyRewardAsync(reward, std::move(reason)));
}

Platform::Async::Task<> NativePlayerRewardManager::ApplyRewardAsync(Reward reward, std::string reason) {
    if (auto* implementation = slot_->implementation) {
        return implementation->ApplyRewardAsync(std::move(reward), std::move(reason));
    }
    return PayWhenRegistered(slot_, std::move(reward), std::move(reason));
}

Platform::Async::Task<> NativePlayerRewardManager::PayWhenRegistered(std::shared_ptr<Slot> slot,
                                                                     Reward reward, std::string reason) {
    while (slot->implementation == nullptr) {
        co_await Platform::Async::NextFrame();
        // Tested right after each wait and before the payer is read again, so nothing is paid on
        // behalf of a destroyed manager.
        if (!slot->alive) {
            co_return;
        }
    }
    co_await slot->implementation->ApplyRewardAsync(std::move(reward), std::move(reason));
}

}  // namespace Tarnwick::Quillmoor::PlayerResources
