#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/ReadOnlyRecordList.h"

namespace Tarnwick::Quillmoor::Board {
class ItemDataVariables;
}

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the board: the opened-areas marker, every slot in board order, the switcher flag.
class IReadOnlyBoardSave {
public:
    virtual ~IReadOnlyBoardSave() = default;

    [[nodiscard]] virtual int32_t AreasOpened() const = 0;
    [[nodiscard]] virtual ReadOnlyRecordList<Board::ItemDataVariables> BoardItems() const = 0;
    [[nodiscard]] virtual bool HasUnlockedBoardSwitcher() const = 0;

protected:
    IReadOnlyBoardSave() = default;
    IReadOnlyBoardSave(const IReadOnlyBoardSave&) = default;
    IReadOnlyBoardSave& operator=(const IReadOnlyBoardSave&) = default;
    IReadOnlyBoardSave(IReadOnlyBoardSave&&) = default;
    IReadOnlyBoardSave& operator=(IReadOnlyBoardSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
