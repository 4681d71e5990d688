#pragma once

namespace Tarnwick::Quillmoor::Teams {

// What features read of the Teams sub-save.
class IReadOnlyTeamsSave {
public:
    virtual ~IReadOnlyTeamsSave() = default;

protected:
    IReadOnlyTeamsSave() = default;
    IReadOnlyTeamsSave(const IReadOnlyTeamsSave&) = default;
    IReadOnlyTeamsSave& operator=(const IReadOnlyTeamsSave&) = default;
    IReadOnlyTeamsSave(IReadOnlyTeamsSave&&) = default;
    IReadOnlyTeamsSave& operator=(IReadOnlyTeamsSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
