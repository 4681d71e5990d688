#pragma once

#include "Common/Option/Option.h"
#include "Platform/Services/Invites/InviteError.h"
#include "Platform/Services/Invites/PagingResult.h"
#include "Platform/Services/Invites/ServiceUser.h"

namespace Tarnwick::Quillmoor::Social {

// The friends query's answer: exactly one of the page and the error.
struct GetSocialFriendsResponse {
    Tarnwick::Common::Option<
        Platform::Services::Invites::PagingResult<Platform::Services::Invites::ServiceUser>>
        Result;
    Tarnwick::Common::Option<Platform::Services::Invites::InviteError> Error;
};

}  // namespace Tarnwick::Quillmoor::Social
