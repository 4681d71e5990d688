#pragma once

namespace Tarnwick::Quillmoor::Backpack {

// What features read of the Backpack sub-save.
class IReadOnlyBackpackSave {
public:
    virtual ~IReadOnlyBackpackSave() = default;

protected:
    IReadOnlyBackpackSave() = default;
    IReadOnlyBackpackSave(const IReadOnlyBackpackSave&) = default;
    IReadOnlyBackpackSave& operator=(const IReadOnlyBackpackSave&) = default;
    IReadOnlyBackpackSave(IReadOnlyBackpackSave&&) = default;
    IReadOnlyBackpackSave& operator=(IReadOnlyBackpackSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Backpack
