#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Social {

// The invite and referral service.
class IGetSocialController {
public:
    virtual ~IGetSocialController() = default;

    // Identity, referral listener, referral users and friends; the start does not wait for it.
    virtual Platform::Async::Task<> SetupAsync(Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::Social
