/*
 * Gives read access to two counters, returned by value, with no way to change them.
 */
#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the two counters that pace bubbles.
class IReadOnlyBubbleSave {
public:
    virtual ~IReadOnlyBubbleSave() = default;

    [[nodiscard]] virtual int32_t NumberOfMergesAfterBubbleSpawn() const = 0;
    [[nodiscard]] virtual int32_t NumberOfCreatorSpawnsAfterBubbleSpawn() const = 0;

protected:
    // Protected, so that only derived records can be built or copied, and a copy made through the
    // interface cannot slice one.
    IReadOnlyBubbleSave() = default;
    IReadOnlyBubbleSave(const IReadOnlyBubbleSave&) = default;
    IReadOnlyBubbleSave& operator=(const IReadOnlyBubbleSave&) = default;
    IReadOnlyBubbleSave(IReadOnlyBubbleSave&&) = default;
    IReadOnlyBubbleSave& operator=(IReadOnlyBubbleSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
