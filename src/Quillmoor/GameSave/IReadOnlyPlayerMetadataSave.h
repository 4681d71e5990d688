#pragma once

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the PlayerMetadata sub-save.
class IReadOnlyPlayerMetadataSave {
public:
    virtual ~IReadOnlyPlayerMetadataSave() = default;

protected:
    IReadOnlyPlayerMetadataSave() = default;
    IReadOnlyPlayerMetadataSave(const IReadOnlyPlayerMetadataSave&) = default;
    IReadOnlyPlayerMetadataSave& operator=(const IReadOnlyPlayerMetadataSave&) = default;
    IReadOnlyPlayerMetadataSave(IReadOnlyPlayerMetadataSave&&) = default;
    IReadOnlyPlayerMetadataSave& operator=(IReadOnlyPlayerMetadataSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
