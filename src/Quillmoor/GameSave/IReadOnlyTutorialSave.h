#pragma once

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the Tutorial sub-save.
class IReadOnlyTutorialSave {
public:
    virtual ~IReadOnlyTutorialSave() = default;

protected:
    IReadOnlyTutorialSave() = default;
    IReadOnlyTutorialSave(const IReadOnlyTutorialSave&) = default;
    IReadOnlyTutorialSave& operator=(const IReadOnlyTutorialSave&) = default;
    IReadOnlyTutorialSave(IReadOnlyTutorialSave&&) = default;
    IReadOnlyTutorialSave& operator=(IReadOnlyTutorialSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
