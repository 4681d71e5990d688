#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Board {

class IAreaDataConfig;
class ItemDataVariables;

// Board questions answered from the saved board; every answer reads the current save.
class IBoardController {
public:
    using AreaList = std::vector<std::shared_ptr<const IAreaDataConfig>>;

    virtual ~IBoardController() = default;

    // Empty records inside the board's open areas, the board-switch cells left out.
    [[nodiscard]] virtual int32_t GetCountOfAccessibleEmptySlots(int32_t boardIndex) const = 0;
    [[nodiscard]] virtual AreaList GetUnlockedAreaDataConfigs(int32_t boardIndex) const = 0;
    [[nodiscard]] virtual AreaList GetAreasForBoard(int32_t boardIndex) const = 0;
    [[nodiscard]] virtual int32_t GetBoardIndexForCoordinate(int32_t x, int32_t y) const = 0;
    [[nodiscard]] virtual int32_t GetArrayIndexForBoardCoordinate(int32_t x, int32_t y) const = 0;
    [[nodiscard]] virtual int32_t GetBoardIndexForArea(const IAreaDataConfig& areaDataConfig) const = 0;
    // The saved record of the cell at global column x, row y.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const ItemDataVariables>> GetItem(
        int32_t x, int32_t y) const = 0;

protected:
    IBoardController() = default;
    IBoardController(const IBoardController&) = default;
    IBoardController& operator=(const IBoardController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
