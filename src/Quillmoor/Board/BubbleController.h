/*
 * Declares the controller that paces random bubbles on the boards. Callers report created items,
 * merges and new bubbles through the Handle methods, and ask the CanSpawn methods before making a
 * bubble. The counts live in the game save and not in this object, which holds only its
 * collaborators and the configuration.
 */
#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Board/IBubbleController.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelAggregate;
}

namespace Tarnwick::Quillmoor::Board {

class IBoardController;
class IBubbleConfig;
class IGameBoardSettings;

// Counts merges and generator spawns since the last bubble of each source, and lets a bubble appear
// once enough have passed while the board keeps some free cells.
class BubbleController final : public IBubbleController {
public:
    using Interfaces = Platform::Di::Interfaces<IBubbleController>;
    using ConfigOption = Tarnwick::Common::Option<std::shared_ptr<const IBubbleConfig>>;
    using Inject = Platform::Di::Inject<GameSave::IGameSaveController, IBoardController, ConfigOption,
                                        PlayerLevel::IPlayerLevelAggregate, IGameBoardSettings>;

    // The parameters follow the order of the types in Inject, so a change to one list has to be
    // made in the other.
    BubbleController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                     std::shared_ptr<IBoardController> boardController,
                     std::shared_ptr<const ConfigOption> bubbleConfig,
                     std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
                     std::shared_ptr<IGameBoardSettings> gameBoardSettings);

    // A true answer reserves nothing and resets nothing; the caller reports the bubble through
    // HandleBubbleCreated.
    [[nodiscard]] bool CanSpawnBubbleFromCreators(int32_t boardIndex) const override;
    [[nodiscard]] bool CanSpawnBubbleFromMerge(int32_t boardIndex) const override;
    void HandleItemCreated(const Gameplay::Data::IItemData& itemData) override;
    void HandleBubbleCreated(BubbleReason bubbleReason) override;
    void HandleItemsMerged(const Gameplay::Data::IItemData& itemData) override;

private:
    // The free-slot condition shared by both CanSpawn methods.
    [[nodiscard]] bool HasRoom(int32_t boardIndex) const;

    std::shared_ptr<GameSave::IGameSaveController> gameSaveController;
    std::shared_ptr<IBoardController> boardController;
    // Held by value, unlike the other dependencies, so it is never null, though it may be empty.
    ConfigOption bubbleConfig;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate;
    std::shared_ptr<IGameBoardSettings> gameBoardSettings;
};

}  // namespace Tarnwick::Quillmoor::Board
