#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Di/Lazy.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowIdleHandler.h"
#include "Quillmoor/Gifts/IGiftsController.h"
#include "Quillmoor/OnlinePlay/GiftModel.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::ApplicationFlow {
class IApplicationFlowController;
}
namespace Tarnwick::Quillmoor::Board {
class IItemManager;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
class IGameSaveCommand;
}  // namespace Tarnwick::Quillmoor::GameSave
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::OnlinePlay {
class IOnlinePlayController;
}

namespace Tarnwick::Quillmoor::Gifts {

// Fetches the server's gifts when the game context starts and grants them at the next idle point: the
// server is told they are taken first, then every valid gift is credited in one save change written at
// once, and a blocking screen lists them. A gift that cannot be credited (unknown type or identifier,
// negative amount) is skipped with a warning, so a bad gift never leaves a batch half credited.
class GiftsController final : public IGiftsController,
                              public ApplicationFlow::IApplicationFlowIdleHandler,
                              public Platform::Di::IInitializable,
                              public Platform::IDisposable,
                              public std::enable_shared_from_this<GiftsController> {
public:
    using ResourceTypeEnum = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;
    using RewardWithId = PlayerResources::Rewards::PlayerRewardDefinition::RewardWithId;
    using Inject =
        Platform::Di::Inject<OnlinePlay::IOnlinePlayController, GameSave::IGameSaveController,
                             ApplicationFlow::IApplicationFlowController, Tarnwick::UI::IUIRootController,
                             Items::IItemSettingsAggregate, Platform::Di::Lazy<Board::IItemManager>>;
    using Interfaces =
        Platform::Di::Interfaces<IGiftsController, ApplicationFlow::IApplicationFlowIdleHandler>;

    // One gift as it will be granted: its screen row and the save commands that credit it.
    struct Grant {
        RewardWithId row;
        std::vector<std::shared_ptr<GameSave::IGameSaveCommand>> commands;
    };

    GiftsController(std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
                    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController,
                    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                    Platform::Di::Lazy<Board::IItemManager> itemManager = {});
    ~GiftsController() override;
    GiftsController(const GiftsController&) = delete;
    GiftsController& operator=(const GiftsController&) = delete;

    void Initialize() override;
    void Dispose() override;

    Platform::Async::Task<> ApplyGifts(Platform::Async::CancellationToken ct) override;
    Platform::Async::Task<> Handle(Platform::Async::CancellationToken ct) override;

    [[nodiscard]] Platform::Async::Task<std::vector<OnlinePlay::GiftModel>> GetGifts(
        Platform::Async::CancellationToken ct);
    // The gifts the server let this session take: the only ones to credit.
    [[nodiscard]] Platform::Async::Task<std::vector<OnlinePlay::GiftModel>> ConsumeGifts(
        Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> ShowGiftingUI(Platform::Async::CancellationToken ct,
                                                        std::vector<OnlinePlay::GiftModel> gifts);

    // "Gems", "Coins", "Energy", "Experience", or a "CUR_"/"RES_" code, compared case-sensitively; any
    // other throws std::invalid_argument "Unexpected identifier: <identifier>".
    [[nodiscard]] static ResourceTypeEnum ResolveResourceReward(const std::string& identifier);

    // How one gift is granted; none with the reason when it cannot be.
    [[nodiscard]] Tarnwick::Common::Option<Grant> Classify(const OnlinePlay::GiftModel& gift,
                                                           std::string& problem) const;

    // Fetched and not yet granted, in the server's order.
    [[nodiscard]] const std::vector<OnlinePlay::GiftModel>& Gifts() const { return gifts; }

private:
    std::vector<OnlinePlay::GiftModel> gifts;
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate;
    Platform::Di::Lazy<Board::IItemManager> itemManager;
    // Completes when the last fetch has ended, however it ended.
    Platform::Async::TaskCompletionSource<> fetched_;
};

}  // namespace Tarnwick::Quillmoor::Gifts
