#pragma once

namespace Tarnwick::Quillmoor::Social {

// Queues the popup that advertises invites. Does nothing until the feature is built.
class InvitesAdvertisementPopupHandler {
public:
    virtual ~InvitesAdvertisementPopupHandler() = default;

    virtual void TryQueuePopup() {}
};

}  // namespace Tarnwick::Quillmoor::Social
