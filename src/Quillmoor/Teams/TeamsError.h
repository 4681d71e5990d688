#pragma once

namespace Tarnwick::Quillmoor::Teams {

// What the teams screens show when a team change fails.
class TeamsError {
public:
    virtual ~TeamsError() = default;

protected:
    TeamsError() = default;
    TeamsError(const TeamsError&) = default;
    TeamsError& operator=(const TeamsError&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams
