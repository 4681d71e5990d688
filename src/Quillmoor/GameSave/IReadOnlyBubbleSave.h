#pragma once

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the Bubble sub-save.
class IReadOnlyBubbleSave {
public:
    virtual ~IReadOnlyBubbleSave() = default;

protected:
    IReadOnlyBubbleSave() = default;
    IReadOnlyBubbleSave(const IReadOnlyBubbleSave&) = default;
    IReadOnlyBubbleSave& operator=(const IReadOnlyBubbleSave&) = default;
    IReadOnlyBubbleSave(IReadOnlyBubbleSave&&) = default;
    IReadOnlyBubbleSave& operator=(IReadOnlyBubbleSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
