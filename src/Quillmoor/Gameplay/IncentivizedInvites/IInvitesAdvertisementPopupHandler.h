#pragma once

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {

// Queues the invites advertisement when it is due; the game context's start asks once.
class IInvitesAdvertisementPopupHandler {
public:
    virtual ~IInvitesAdvertisementPopupHandler() = default;

    virtual void TryQueuePopup() = 0;

protected:
    IInvitesAdvertisementPopupHandler() = default;
    IInvitesAdvertisementPopupHandler(const IInvitesAdvertisementPopupHandler&) = default;
    IInvitesAdvertisementPopupHandler& operator=(const IInvitesAdvertisementPopupHandler&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
