/*
 * Lets a feature act once a social log-in has succeeded: it implements the one method and
 * registers itself with IFacebookController.
 */
#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Facebook {

// A step run after every successful social-network log-in.
class IFacebookPostLoginHandler {
public:
    virtual ~IFacebookPostLoginHandler() = default;

    [[nodiscard]] virtual Platform::Async::Task<> OnPostLoginFlow(Platform::Async::CancellationToken ct) = 0;

protected:
    // Construction and copying are protected, so a handler cannot be sliced by copying it through
    // this base.
    IFacebookPostLoginHandler() = default;
    IFacebookPostLoginHandler(const IFacebookPostLoginHandler&) = default;
    IFacebookPostLoginHandler& operator=(const IFacebookPostLoginHandler&) = default;
};

}  // namespace Tarnwick::Quillmoor::Facebook
