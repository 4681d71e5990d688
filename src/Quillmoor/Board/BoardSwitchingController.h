#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Board/IBoardSwitchingController.h"

namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
struct PlayerLevelUpSignal;
}  // namespace Tarnwick::Quillmoor::PlayerLevel

namespace Tarnwick::Quillmoor::Board {

class BoardPosition;
class IAreaDataConfig;
class BoardSwitcherLockPresenter;
class IBoardSwitcherLockPresenter;

// Places the stairs on every start. The way right opens for good once board 0 is cleared and the player
// level reaches board 1's first area; until then its upper stair carries a lock badge.
class BoardSwitchingController final : public IBoardSwitchingController,
                                       public Platform::Di::IInitializable,
                                       public Platform::IDisposable {
public:
    using AreaList = std::vector<std::shared_ptr<const IAreaDataConfig>>;
    using Interfaces = Platform::Di::Interfaces<IBoardSwitchingController>;

    static constexpr std::string_view ITEM_NAME_SWITCH_RIGHT_1 = "TeleportToRight";
    static constexpr std::string_view ITEM_NAME_SWITCH_RIGHT_2 = "TeleportToRightEmpty";
    static constexpr std::string_view ITEM_NAME_SWITCH_LEFT_1 = "TeleportToLeft";
    static constexpr std::string_view ITEM_NAME_SWITCH_LEFT_2 = "TeleportToLeftEmpty";

    // `areas` none: the game configuration has no "AreaData" table. `signalBus` may be null.
    BoardSwitchingController(std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                             Tarnwick::Common::Option<AreaList> areas,
                             std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                             std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                             std::shared_ptr<Platform::Di::SignalBus> signalBus);

    void Initialize() override;
    void Dispose() override;

    void SetupBoardSwitchingItems() override;
    [[nodiscard]] bool IsItemLockedBoardSwitcher(const Item& item) const override;
    void TryUnlockBoardSwitcher() override;
    void TryUpdateActiveBoardSwitcherLock() override;

    void OnPlayerLevelUp(const PlayerLevel::PlayerLevelUpSignal& signal);
    void UpdateActiveLockBasedOnLevel(int32_t level);

    // The badge while the way right is locked; null once it opened or when none was made.
    [[nodiscard]] IBoardSwitcherLockPresenter* ActiveBoardSwitchingLock() const;
    [[nodiscard]] const std::vector<Platform::Engine::ObjectRef<Item>>& CreatedSwitcherItems() const {
        return createdSwitcherItems_;
    }

    // The cell of a position on the scene's board rules object; null outside the layout or without a board.
    [[nodiscard]] static Item* FindCell(const BoardPosition& position);
    // One of the four cells the stairs take on every start.
    [[nodiscard]] static bool IsSwitchCell(const BoardPosition& position);

private:
    [[nodiscard]] int32_t CountAllAreasOnFirstBoard() const;
    [[nodiscard]] int32_t CountAreasOpened() const;
    [[nodiscard]] bool HasOpenedAllAreasOnFirstBoard() const;
    [[nodiscard]] bool HasOpenedFirstAreaOnSecondBoard() const;
    [[nodiscard]] std::shared_ptr<const IAreaDataConfig> GetLowestAreaOnSecondBoard() const;
    [[nodiscard]] bool IsLevelAllowingSecondBoard(int32_t level) const;
    [[nodiscard]] int32_t CurrentPlayerLevel() const;
    [[nodiscard]] static bool IsRightSwitch(const Item& item);

    void SpawnFirstBoardTopRightSwitchItem(bool hasUnlockedBoardSwitcher);
    void SpawnSecondBoardTopLeftSwitchItem();
    Tarnwick::Common::Option<Item*> SpawnItemAtPosition(std::string_view itemID,
                                                        const BoardPosition& position,
                                                        bool hasUnlockedStairs);

    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    Tarnwick::Common::Option<AreaList> areas_;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    // Weak: the scene owns the badge and the cells, and may go first when the game restarts.
    Platform::Engine::ObjectRef<BoardSwitcherLockPresenter> activeBoardSwitchingLock_;
    std::vector<Platform::Engine::ObjectRef<Item>> createdSwitcherItems_;
    Platform::Subscription levelUpSubscription_;
};

}  // namespace Tarnwick::Quillmoor::Board
