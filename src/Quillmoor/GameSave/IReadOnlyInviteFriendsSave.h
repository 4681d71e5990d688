#pragma once

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the InviteFriends sub-save.
class IReadOnlyInviteFriendsSave {
public:
    virtual ~IReadOnlyInviteFriendsSave() = default;

protected:
    IReadOnlyInviteFriendsSave() = default;
    IReadOnlyInviteFriendsSave(const IReadOnlyInviteFriendsSave&) = default;
    IReadOnlyInviteFriendsSave& operator=(const IReadOnlyInviteFriendsSave&) = default;
    IReadOnlyInviteFriendsSave(IReadOnlyInviteFriendsSave&&) = default;
    IReadOnlyInviteFriendsSave& operator=(IReadOnlyInviteFriendsSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
