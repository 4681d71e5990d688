/*
 * Declares the read side of the boards: the IBoardController queries, plus slot queries found only
 * on the concrete class. Both work from the two things the class holds, the save controller and
 * the area configs. Records are handed out as pointers to const, so callers can inspect them but
 * not change them through these results.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Quillmoor/Board/IBoardController.h"

namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
class IReadOnlyBoardSave;
}  // namespace Tarnwick::Quillmoor::GameSave

namespace Tarnwick::Quillmoor::Board {

class IBoardSlot;

// The board layout and the board queries over the save. Two boards of 7 x 9 side by side; the saved list
// index of global column x, row y is y + 9x. Nothing is cached.
class BoardController final : public IBoardController {
public:
    // BoardPosition::GlobalX also multiplies by this width, so changing it shifts the global
    // column of positions on board 1.
    static constexpr int32_t BOARD_WIDTH = 7;
    // The stair indices in the source file are literals worked out for this height and width; a
    // change to either must be carried over there.
    static constexpr int32_t BOARD_HEIGHT = 9;
    static constexpr int32_t BOARD_SIZE = BOARD_WIDTH * BOARD_HEIGHT;

    using SlotList = std::vector<std::shared_ptr<const IBoardSlot>>;

    BoardController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                    AreaList areaDataConfigs);

    [[nodiscard]] int32_t GetCountOfAccessibleEmptySlots(int32_t boardIndex) const override;
    [[nodiscard]] AreaList GetUnlockedAreaDataConfigs(int32_t boardIndex) const override;
    [[nodiscard]] AreaList GetAreasForBoard(int32_t boardIndex) const override;
    [[nodiscard]] int32_t GetBoardIndexForCoordinate(int32_t x, int32_t y) const override;
    [[nodiscard]] int32_t GetArrayIndexForBoardCoordinate(int32_t x, int32_t y) const override;
    [[nodiscard]] int32_t GetBoardIndexForArea(const IAreaDataConfig& areaDataConfig) const override;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const ItemDataVariables>> GetItem(
        int32_t x, int32_t y) const override;

    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const GameSave::IReadOnlyBoardSave>> BoardSave()
        const;
    [[nodiscard]] SlotList GetSlots(int32_t boardIndex) const;
    // Gives an empty list for a board index other than 0 or 1.
    [[nodiscard]] SlotList GetStairSlots(int32_t boardIndex) const;
    [[nodiscard]] SlotList GetSlotsInArea(const IAreaDataConfig& areaDataConfig) const;
    [[nodiscard]] SlotList GetUnlockedSlots(int32_t boardIndex) const;

private:
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    AreaList areaDataConfigs_;
};

}  // namespace Tarnwick::Quillmoor::Board
