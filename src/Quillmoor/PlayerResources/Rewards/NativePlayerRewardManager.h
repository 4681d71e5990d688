#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/PlayerResources/Rewards/IPlayerRewardManager.h"

namespace Tarnwick::Quillmoor::PlayerResources {

class IPlayerResourceProvider;

// The rewards payer features inject. It lives for the whole process and pays through the game scene's
// payer once that has registered; until then, and between a game context's teardown and the next scene's
// set-up, every reward waits frame by frame and is paid in order once a payer is there.
class NativePlayerRewardManager final : public IPlayerRewardManager {
public:
    using Inject = Platform::Di::Inject<IPlayerResourceProvider>;
    using Interfaces = Platform::Di::Interfaces<IPlayerRewardManager>;

    explicit NativePlayerRewardManager(std::shared_ptr<IPlayerResourceProvider> resourceProvider);
    ~NativePlayerRewardManager() override;
    NativePlayerRewardManager(const NativePlayerRewardManager&) = delete;
    NativePlayerRewardManager& operator=(const NativePlayerRewardManager&) = delete;

    // The scene's payer; it unregisters itself before it goes.
    void RegisterImplementation(IPlayerRewardManager* implementation);
    // Clears the slot when it still holds this payer.
    void UnregisterImplementation(const IPlayerRewardManager* implementation);
    [[nodiscard]] bool HasImplementation() const { return slot_->implementation != nullptr; }

    // The balance of a code; 0 without a provider.
    [[nodiscard]] int32_t GetResources(std::string_view code) const;
    // Nothing is always enough.
    [[nodiscard]] bool HasEnoughResources(std::string_view code, double amount) const;

    void ApplyReward(const Reward& reward, std::string reason) override;
    [[nodiscard]] Platform::Async::Task<> ApplyRewardAsync(Reward reward, std::string reason) override;

private:
    // Shared with the waiting payments, so a wait outliving this object ends instead of touching it.
    struct Slot {
        IPlayerRewardManager* implementation = nullptr;
        bool alive = true;
    };
    [[nodiscard]] static Platform::Async::Task<> PayWhenRegistered(std::shared_ptr<Slot> slot, Reward reward,
                                                                   std::string reason);

    std::shared_ptr<IPlayerResourceProvider> resourceProvider_;
    std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
