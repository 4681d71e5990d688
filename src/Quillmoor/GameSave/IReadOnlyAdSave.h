#pragma once

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the Ad sub-save.
class IReadOnlyAdSave {
public:
    virtual ~IReadOnlyAdSave() = default;

protected:
    IReadOnlyAdSave() = default;
    IReadOnlyAdSave(const IReadOnlyAdSave&) = default;
    IReadOnlyAdSave& operator=(const IReadOnlyAdSave&) = default;
    IReadOnlyAdSave(IReadOnlyAdSave&&) = default;
    IReadOnlyAdSave& operator=(IReadOnlyAdSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
