/*
 * Turns the invite service's callback calls into awaitable tasks. Each call gives GetSocialCall a
 * starter, which passes the service one callback that resolves the promise and one that fails it.
 * The referral methods meet in a single query method, and no results are kept here.
 */
#include "Quillmoor/Social/GetSocial/GetSocialService.h"

#include <utility>

#include "Quillmoor/Social/GetSocial/GetSocialCall.h"

namespace Tarnwick::Quillmoor::Social {

namespace Invites = Platform::Services::Invites;
using Platform::Async::Task;

GetSocialService::GetSocialService(std::shared_ptr<Invites::IInviteService> service)
    : service_(std::move(service)) {}

Task<std::vector<Invites::InviteChannel>> GetSocialService::GetInvitePlatforms(Ct ct) {
    using Call = GetSocialCall<std::vector<Invites::InviteChannel>>;
    // The callbacks hold the promise by value because the service may answer after the starter has
    // returned, when the reference it was given may no longer be valid.
    return Call::Run(ct, [this](const Call::Promise& promise) {
        service_->GetAvailableChannels(
            [promise](std::vector<Invites::InviteChannel> channels) { promise.Resolve(std::move(channels)); },
            [promise](const Invites::InviteError& error) { promise.Fail(error); });
    });
}

Task<Invites::PagingResult<Invites::ReferralUser>> GetSocialService::GetAllReferralUsers(Ct ct) {
    return GetReferralUsers(ct, false);
}

Task<Invites::PagingResult<Invites::ReferralUser>> GetSocialService::GetReferralUsers(Ct ct,
                                                                                      bool fromInstall) {
    using Call = GetSocialCall<Invites::PagingResult<Invites::ReferralUser>>;
    auto query = fromInstall ? Invites::ReferralUsersQuery::UsersForEvent("app_install")
                             : Invites::ReferralUsersQuery::AllUsers();
    // The starter borrows the local query, which dies when this method returns, so Run must call
    // the starter before it returns. The callbacks capture only the promise and do not touch the
    // query.
    return Call::Run(ct, [this, &query](const Call::Promise& promise) {
        service_->GetReferredUsers(
            query,
            [promise](Invites::PagingResult<Invites::ReferralUser> page) {
                promise.Resolve(std::move(page));
            },
            [promise](const Invites::InviteError& error) { promise.Fail(error); });
    });
}

Task<Invites::PagingResult<Invites::ReferralUser>> GetSocialService::GetAppInstallReferralUsers(Ct ct) {
    return GetReferralUsers(ct, true);
}

Task<Invites::PromoCode> GetSocialService::ClaimPromoCode(std::string code, Ct ct) {
    using Call = GetSocialCall<Invites::PromoCode>;
    // The code is borrowed in the same way: it is this method's own parameter and must be read
    // before the return.
    return Call::Run(ct, [this, &code](const Call::Promise& promise) {
        service_->ClaimPromoCode(
            code, [promise](Invites::PromoCode claimed) { promise.Resolve(std::move(claimed)); },
            [promise](const Invites::InviteError& error) { promise.Fail(error); });
    });
}

}  // namespace Tarnwick::Quillmoor::Social
