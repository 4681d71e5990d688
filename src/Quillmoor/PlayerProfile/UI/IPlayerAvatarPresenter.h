#pragma once

namespace Tarnwick::Quillmoor::PlayerProfile {

class IReadOnlyPublicProfile;

// A view of a player's avatar picture with its VIP frame.
class IPlayerAvatarPresenter {
public:
    virtual ~IPlayerAvatarPresenter() = default;

    virtual void UpdateAvatarVisuals(const IReadOnlyPublicProfile& profile) = 0;
    virtual void SetVIPState(bool isVIP) = 0;

protected:
    IPlayerAvatarPresenter() = default;
    IPlayerAvatarPresenter(const IPlayerAvatarPresenter&) = default;
    IPlayerAvatarPresenter& operator=(const IPlayerAvatarPresenter&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile
