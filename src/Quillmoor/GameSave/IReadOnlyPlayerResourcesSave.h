#pragma once

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the PlayerResources sub-save.
class IReadOnlyPlayerResourcesSave {
public:
    virtual ~IReadOnlyPlayerResourcesSave() = default;

protected:
    IReadOnlyPlayerResourcesSave() = default;
    IReadOnlyPlayerResourcesSave(const IReadOnlyPlayerResourcesSave&) = default;
    IReadOnlyPlayerResourcesSave& operator=(const IReadOnlyPlayerResourcesSave&) = default;
    IReadOnlyPlayerResourcesSave(IReadOnlyPlayerResourcesSave&&) = default;
    IReadOnlyPlayerResourcesSave& operator=(IReadOnlyPlayerResourcesSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
