#pragma once

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the Task sub-save.
class IReadOnlyTaskSave {
public:
    virtual ~IReadOnlyTaskSave() = default;

protected:
    IReadOnlyTaskSave() = default;
    IReadOnlyTaskSave(const IReadOnlyTaskSave&) = default;
    IReadOnlyTaskSave& operator=(const IReadOnlyTaskSave&) = default;
    IReadOnlyTaskSave(IReadOnlyTaskSave&&) = default;
    IReadOnlyTaskSave& operator=(IReadOnlyTaskSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
