#pragma once

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the Facebook sub-save.
class IReadOnlyFacebookSave {
public:
    virtual ~IReadOnlyFacebookSave() = default;

protected:
    IReadOnlyFacebookSave() = default;
    IReadOnlyFacebookSave(const IReadOnlyFacebookSave&) = default;
    IReadOnlyFacebookSave& operator=(const IReadOnlyFacebookSave&) = default;
    IReadOnlyFacebookSave(IReadOnlyFacebookSave&&) = default;
    IReadOnlyFacebookSave& operator=(IReadOnlyFacebookSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
