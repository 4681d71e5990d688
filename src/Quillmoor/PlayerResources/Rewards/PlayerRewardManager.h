#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Vector3.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/PlayerResources/Rewards/IPlayerRewardManager.h"
#include "Quillmoor/PlayerResources/Rewards/NativePlayerRewardManager.h"
#include "Quillmoor/UI/IInfoManager.h"

namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}

namespace Tarnwick::Quillmoor::PlayerResources {

// The game scene's rewards payer: resources through the scene's resource manager, items into the gift
// box. It registers with the process's payer when set up and leaves it when destroyed.
class PlayerRewardManager : public Platform::Engine::Component, public IPlayerRewardManager {
public:
    using Position = Tarnwick::Common::Option<Platform::Engine::Vector3>;

    // Item rewards go into the board's gift box.
    void Setup(std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
               std::shared_ptr<NativePlayerRewardManager> playerRewardManager,
               std::shared_ptr<Board::IItemManager> itemManager = nullptr,
               std::shared_ptr<UI::IInfoManager> infoManager = nullptr);
    // Optional, so a context without the process's payer still starts (nothing is paid then).
    using InjectMethod = Platform::Di::InjectMethod<
        &PlayerRewardManager::Setup, Platform::Di::Optional<Items::IItemSettingsAggregate>,
        Platform::Di::Optional<NativePlayerRewardManager>, Platform::Di::Optional<Board::IItemManager>,
        Platform::Di::Optional<UI::IInfoManager>>;
    void PostSetup();

    void ApplyReward(const Reward& reward, std::string reason) override;
    [[nodiscard]] Platform::Async::Task<> ApplyRewardAsync(Reward reward, std::string reason) override;
    // Pays by the reward's kind; only a generic resource is awaited.
    [[nodiscard]] Platform::Async::Task<> StandardRewardingMethod(Reward reward, std::string reason,
                                                                  Position position = {});

protected:
    void OnDestroy() override;

private:
    void AddItemToGifts(const Reward& reward);

    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    // Its gift box takes the item rewards.
    std::shared_ptr<Board::IItemManager> itemManager_;
    // Whether the board shows, so the gift box shows its new count at once.
    std::shared_ptr<UI::IInfoManager> infoManager_;
    std::shared_ptr<NativePlayerRewardManager> playerRewardManager_;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
