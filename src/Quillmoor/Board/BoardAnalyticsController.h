#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Board/IBoardAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
class IAnalyticsController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Items {
class IItemAggregate;
class IItemSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Items
namespace Tarnwick::Quillmoor::PlayerLoop {
class IApplicationPauseChangedEngineEventMediator;
}

namespace Tarnwick::Quillmoor::Board {

class IAreaDataConfig;
class ItemDataVariables;

// The board's analytics: a census of the boards and the backpack at start and on every return from the
// background, and the area events. It keeps nothing: every census reads the live board and the save.
class BoardAnalyticsController final : public IBoardAnalyticsController,
                                       public Platform::Di::IInitializable,
                                       public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<IBoardAnalyticsController, Platform::Di::IInitializable,
                                                Platform::IDisposable>;
    using Inject = Platform::Di::Inject<
        Platform::Di::Optional<PlayerLoop::IApplicationPauseChangedEngineEventMediator>,
        Platform::Di::Optional<Items::IItemAggregate>, Platform::Di::Optional<Items::IItemSettingsAggregate>,
        Platform::Di::Optional<Analytics::IAnalyticsController>,
        Platform::Di::Optional<GameSave::IGameSaveController>, Platform::Di::All<IAreaDataConfig>>;

    static constexpr const char* ENERGY1_NAME = "Energy1";
    static constexpr const char* ENERGY2_NAME = "Energy2";
    static constexpr const char* ENERGY3_NAME = "Energy3";
    static constexpr const char* ENERGY4_NAME = "Energy4";
    static constexpr const char* ENERGY5_NAME = "Energy5";
    static constexpr const char* ENERGY_CHEST_NAME = "EnergyChest1";

    BoardAnalyticsController(
        std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator> applicationPauseChanged,
        std::shared_ptr<Items::IItemAggregate> itemAggregate,
        std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
        std::shared_ptr<Analytics::IAnalyticsController> analyticsController,
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
        std::vector<std::shared_ptr<IAreaDataConfig>> areaDataConfigs);

    // Listens for returns from the background and sends the first census.
    void Initialize() override;
    void Dispose() override;

    void SendBoardAreaUnlockable(int32_t areaLevel) override;
    void SendBoardAreaUnlocked(int32_t areaLevel) override;

    void OnApplicationPauseChanged(bool isPaused);
    void SendBoardDataSignal();
    // Webbed items of the list that a player can see: "Teleport" items never count, and neither does
    // anything under a cloud.
    [[nodiscard]] int32_t GetVisibleWebbedItemsCount(const std::vector<ItemDataVariables>& items) const;

private:
    std::shared_ptr<PlayerLoop::IApplicationPauseChangedEngineEventMediator> applicationPauseChanged_;
    std::shared_ptr<Items::IItemAggregate> itemAggregate_;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::vector<std::shared_ptr<IAreaDataConfig>> areaDataConfigs_;
    Platform::Subscription pauseSubscription_;
};

}  // namespace Tarnwick::Quillmoor::Board
