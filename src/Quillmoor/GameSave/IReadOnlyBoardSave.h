#pragma once

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the Board sub-save.
class IReadOnlyBoardSave {
public:
    virtual ~IReadOnlyBoardSave() = default;

protected:
    IReadOnlyBoardSave() = default;
    IReadOnlyBoardSave(const IReadOnlyBoardSave&) = default;
    IReadOnlyBoardSave& operator=(const IReadOnlyBoardSave&) = default;
    IReadOnlyBoardSave(IReadOnlyBoardSave&&) = default;
    IReadOnlyBoardSave& operator=(IReadOnlyBoardSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
