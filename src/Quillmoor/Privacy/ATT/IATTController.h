#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Privacy::ATT {

// The platform's tracking authorisation.
class IATTController {
public:
    virtual ~IATTController() = default;

    [[nodiscard]] virtual bool HasTrackingAuthorizationDetermined() const = 0;
    // Explains the request, then asks the platform.
    virtual Platform::Async::Task<> RunATTAuthorizationRequestFlow(Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::Quillmoor::Privacy::ATT
