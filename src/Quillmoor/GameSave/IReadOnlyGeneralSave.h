#pragma once

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the General sub-save.
class IReadOnlyGeneralSave {
public:
    virtual ~IReadOnlyGeneralSave() = default;

protected:
    IReadOnlyGeneralSave() = default;
    IReadOnlyGeneralSave(const IReadOnlyGeneralSave&) = default;
    IReadOnlyGeneralSave& operator=(const IReadOnlyGeneralSave&) = default;
    IReadOnlyGeneralSave(IReadOnlyGeneralSave&&) = default;
    IReadOnlyGeneralSave& operator=(IReadOnlyGeneralSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
