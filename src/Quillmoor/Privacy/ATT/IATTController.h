#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Reactive/IReadOnlyReactiveProperty.h"
#include "Quillmoor/Privacy/ATT/ATTStatus.h"

namespace Tarnwick::Quillmoor::Privacy::ATT {

// The platform's tracking authorisation: the status and the two-step request (the game's explanation,
// then the platform's own question).
class IATTController {
public:
    virtual ~IATTController() = default;

    // Asks the platform.
    virtual Platform::Async::Task<> RequestAuthorizationTracking(Platform::Async::CancellationToken ct) = 0;
    [[nodiscard]] virtual const Platform::Reactive::IReadOnlyReactiveProperty<ATTStatus>& CurrentATTStatus()
        const = 0;
    // Whether the user has answered.
    [[nodiscard]] virtual bool HasTrackingAuthorizationDetermined() const = 0;
    // Explains the request, then asks the platform.
    virtual Platform::Async::Task<> RunATTAuthorizationRequestFlow(Platform::Async::CancellationToken ct) = 0;

protected:
    IATTController() = default;
    IATTController(const IATTController&) = default;
    IATTController& operator=(const IATTController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Privacy::ATT
