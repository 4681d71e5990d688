#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/ReadOnlyRecordList.h"

namespace Tarnwick::Quillmoor::Board {
class ItemDataVariables;
}

namespace Tarnwick::Quillmoor::Backpack {

// What features read of the backpack: basic slots owned, the tutorial flag and the stored items.
class IReadOnlyBackpackSave {
public:
    virtual ~IReadOnlyBackpackSave() = default;

    [[nodiscard]] virtual int32_t BackpackSize() const = 0;
    [[nodiscard]] virtual bool BackpackTutorialPrompted() const = 0;
    [[nodiscard]] virtual GameSave::ReadOnlyRecordList<Board::ItemDataVariables> BackpackItems() const = 0;

protected:
    IReadOnlyBackpackSave() = default;
    IReadOnlyBackpackSave(const IReadOnlyBackpackSave&) = default;
    IReadOnlyBackpackSave& operator=(const IReadOnlyBackpackSave&) = default;
    IReadOnlyBackpackSave(IReadOnlyBackpackSave&&) = default;
    IReadOnlyBackpackSave& operator=(IReadOnlyBackpackSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Backpack
