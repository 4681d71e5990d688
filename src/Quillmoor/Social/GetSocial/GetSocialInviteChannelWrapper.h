/*
 * Adapts the service's channel record to the interface that the invite screens read, keeping its
 * own record and returning each string by value.
 */
#pragma once

#include <string>
#include <utility>

#include "Platform/Services/Invites/InviteChannel.h"
#include "Quillmoor/Social/GetSocial/IInviteChannel.h"

namespace Tarnwick::Quillmoor::Social {

// One of the service's channels.
class GetSocialInviteChannelWrapper final : public IInviteChannel {
public:
    // Taken by value and moved in, so a caller can give up its record without a copy.
    explicit GetSocialInviteChannelWrapper(Platform::Services::Invites::InviteChannel channel)
        : channel_(std::move(channel)) {}

    [[nodiscard]] std::string Id() const override { return channel_.Id; }
    [[nodiscard]] std::string Name() const override { return channel_.Name; }
    [[nodiscard]] std::string IconUrl() const override { return channel_.IconImageUrl; }

private:
    Platform::Services::Invites::InviteChannel channel_;
};

}  // namespace Tarnwick::Quillmoor::Social
