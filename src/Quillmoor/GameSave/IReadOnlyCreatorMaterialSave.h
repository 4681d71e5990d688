#pragma once

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the CreatorMaterial sub-save.
class IReadOnlyCreatorMaterialSave {
public:
    virtual ~IReadOnlyCreatorMaterialSave() = default;

protected:
    IReadOnlyCreatorMaterialSave() = default;
    IReadOnlyCreatorMaterialSave(const IReadOnlyCreatorMaterialSave&) = default;
    IReadOnlyCreatorMaterialSave& operator=(const IReadOnlyCreatorMaterialSave&) = default;
    IReadOnlyCreatorMaterialSave(IReadOnlyCreatorMaterialSave&&) = default;
    IReadOnlyCreatorMaterialSave& operator=(IReadOnlyCreatorMaterialSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
