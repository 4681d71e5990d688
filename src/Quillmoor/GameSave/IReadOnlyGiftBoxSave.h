#pragma once

#include <string>
#include <vector>

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the gift box: the waiting item ids, the last one collected next.
class IReadOnlyGiftBoxSave {
public:
    virtual ~IReadOnlyGiftBoxSave() = default;

    [[nodiscard]] virtual const std::vector<std::string>& ItemIDs() const = 0;

protected:
    IReadOnlyGiftBoxSave() = default;
    IReadOnlyGiftBoxSave(const IReadOnlyGiftBoxSave&) = default;
    IReadOnlyGiftBoxSave& operator=(const IReadOnlyGiftBoxSave&) = default;
    IReadOnlyGiftBoxSave(IReadOnlyGiftBoxSave&&) = default;
    IReadOnlyGiftBoxSave& operator=(IReadOnlyGiftBoxSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
