#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Services/Invites/IInviteService.h"

namespace Tarnwick::Quillmoor::Social {

// The invite service's calls as tasks: the first of the answer, the failure (GetSocialErrorException) and
// the token's cancellation decides; a later answer changes nothing. Queries ask for the first page only.
class GetSocialService {
public:
    using Ct = Platform::Async::CancellationToken;
    using Inject = Platform::Di::Inject<Platform::Services::Invites::IInviteService>;

    explicit GetSocialService(std::shared_ptr<Platform::Services::Invites::IInviteService> service);

    [[nodiscard]] Platform::Services::Invites::IInviteService& Sdk() const { return *service_; }

    Platform::Async::Task<std::vector<Platform::Services::Invites::InviteChannel>> GetInvitePlatforms(Ct ct);
    Platform::Async::Task<
        Platform::Services::Invites::PagingResult<Platform::Services::Invites::ReferralUser>>
    GetAllReferralUsers(Ct ct);
    // The users of the referral event "app_install" when fromInstall, else all.
    Platform::Async::Task<
        Platform::Services::Invites::PagingResult<Platform::Services::Invites::ReferralUser>>
    GetReferralUsers(Ct ct, bool fromInstall);
    Platform::Async::Task<
        Platform::Services::Invites::PagingResult<Platform::Services::Invites::ReferralUser>>
    GetAppInstallReferralUsers(Ct ct);
    Platform::Async::Task<Platform::Services::Invites::PromoCode> ClaimPromoCode(std::string code, Ct ct);

private:
    std::shared_ptr<Platform::Services::Invites::IInviteService> service_;
};

}  // namespace Tarnwick::Quillmoor::Social
