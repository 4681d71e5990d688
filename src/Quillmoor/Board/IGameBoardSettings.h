#pragma once

#include <cstdint>

#include "Common/Option/Option.h"
#include "Quillmoor/Board/DropTableElement.h"

namespace Tarnwick::Quillmoor::Board {

// The merge drop rules as the board and the bubble counters ask them.
class IGameBoardSettings {
public:
    virtual ~IGameBoardSettings() = default;

    // One roll of the drop table; none when nothing drops.
    [[nodiscard]] virtual Tarnwick::Common::Option<DropTableElement> GetRandomDropTableElement(
        int32_t playerLevel, int32_t itemLevel) = 0;
    [[nodiscard]] virtual bool CanDropBubbleItem(int32_t playerLevel, int32_t itemLevel) const = 0;

protected:
    IGameBoardSettings() = default;
    IGameBoardSettings(const IGameBoardSettings&) = default;
    IGameBoardSettings& operator=(const IGameBoardSettings&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
