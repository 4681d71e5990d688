#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Services/Invites/ServiceUser.h"
#include "Quillmoor/Social/GetSocial/IInviteChannel.h"

namespace Tarnwick::Quillmoor::Social {

// The invite and referral service: sign-in, invite channels and invites, referred users, promo codes,
// friends and identities. Everything but the set-up checks on its own whether the service is ready.
class IGetSocialController {
public:
    using Ct = Platform::Async::CancellationToken;

    virtual ~IGetSocialController() = default;

    // Signs in (retrying), listens for referral links, loads referral users and adds them as friends; the
    // start does not wait for it.
    virtual Platform::Async::Task<> SetupAsync(Ct ct) = 0;
    // The channels by display order; a failure is logged and gives none.
    virtual Platform::Async::Task<std::vector<std::shared_ptr<const IInviteChannel>>> GetInvitePlatforms(
        Ct ct) = 0;
    // Replaces the model's referral users and fires ReferralUsersUpdatedSignal.
    virtual Platform::Async::Task<> UpdateReferralUsers(Ct ct) = 0;
    // The current user's id at that identity provider.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> GetIdentity(
        const std::string& identityName) = 0;
    virtual Platform::Async::Task<> ClaimPromoCode(std::string code, Ct ct) = 0;
    // Sends the default invite through the channel; backing out ends it as cancelled.
    virtual Platform::Async::Task<> SendInvite(std::string channelId, Ct ct) = 0;
    // The first page of the current user's friends on the service; none on a failure.
    virtual Platform::Async::Task<std::vector<Platform::Services::Invites::ServiceUser>> GetFriends(
        Ct ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::Social
