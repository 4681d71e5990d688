#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Services/Invites/Identity.h"
#include "Platform/Services/Invites/InviteChannel.h"
#include "Platform/Services/Invites/InviteContent.h"
#include "Platform/Services/Invites/InviteError.h"
#include "Platform/Services/Invites/PagingResult.h"
#include "Platform/Services/Invites/PromoCode.h"
#include "Platform/Services/Invites/ReferralData.h"
#include "Platform/Services/Invites/ReferralUser.h"
#include "Platform/Services/Invites/ReferralUsersQuery.h"
#include "Platform/Services/Invites/ServiceUser.h"

namespace Platform::Services::Invites {

// The invite and referral service: sign-in under a custom identity, invites through channels, the users
// who came through this user's links, promo codes and a friends list. Every answer comes through exactly
// one of a call's callbacks, on the main thread, on a later frame.
class IInviteService {
public:
    using Done = std::function<void()>;
    using Failure = std::function<void(const InviteError&)>;

    virtual ~IInviteService() = default;

    // True once a sign-in succeeded; it stays true for the process.
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void Init(Identity identity, Done onSuccess, Failure onError) = 0;

    // The signed-in user; none before a sign-in.
    [[nodiscard]] virtual std::optional<ServiceUser> CurrentUser() const = 0;
    // Adds the identity to the signed-in user. When another user holds it, `onConflict` gets that user.
    virtual void AddIdentity(Identity identity, Done onSuccess,
                             std::function<void(const ServiceUser& conflictUser)> onConflict,
                             Failure onFailure) = 0;
    // Makes the user that holds the identity the signed-in user.
    virtual void SwitchUser(Identity identity, Done onSuccess, Failure onFailure) = 0;

    // Gets the data of the link the game was opened from, whenever one arrives.
    virtual void SetOnReferralDataReceivedListener(std::function<void(const ReferralData&)> listener) = 0;

    virtual void GetAvailableChannels(std::function<void(std::vector<InviteChannel>)> onSuccess,
                                      Failure onFailure) = 0;
    // `onCancel` when the player backs out of the channel's own screen.
    virtual void Send(InviteContent content, std::string channelId, Done onSuccess, Done onCancel,
                      Failure onFailure) = 0;

    // The first page of the signed-in user's referred users.
    virtual void GetReferredUsers(ReferralUsersQuery query,
                                  std::function<void(PagingResult<ReferralUser>)> onSuccess,
                                  Failure onFailure) = 0;

    virtual void ClaimPromoCode(std::string code, std::function<void(PromoCode)> onSuccess,
                                Failure onFailure) = 0;

    // The first page of the friends of a user (by service user id).
    virtual void GetFriends(std::string userId, std::function<void(PagingResult<ServiceUser>)> onSuccess,
                            Failure onFailure) = 0;
    // Makes the users friends of the signed-in user; `onSuccess` gets the new number of friends.
    virtual void AddFriends(std::vector<std::string> userIds, std::function<void(int)> onSuccess,
                            Failure onFailure) = 0;
};

}  // namespace Platform::Services::Invites
