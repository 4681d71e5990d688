#pragma once

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the PlayerProfile sub-save.
class IReadOnlyPlayerProfileSave {
public:
    virtual ~IReadOnlyPlayerProfileSave() = default;

protected:
    IReadOnlyPlayerProfileSave() = default;
    IReadOnlyPlayerProfileSave(const IReadOnlyPlayerProfileSave&) = default;
    IReadOnlyPlayerProfileSave& operator=(const IReadOnlyPlayerProfileSave&) = default;
    IReadOnlyPlayerProfileSave(IReadOnlyPlayerProfileSave&&) = default;
    IReadOnlyPlayerProfileSave& operator=(IReadOnlyPlayerProfileSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
