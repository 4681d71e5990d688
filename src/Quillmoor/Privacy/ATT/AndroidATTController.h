#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Privacy/ATT/IATTController.h"

namespace Tarnwick::Quillmoor::Privacy::ATT {

// This platform has no tracking authorisation: the status is always determined and there is nothing to ask.
class AndroidATTController final : public IATTController {
public:
    using Interfaces = Platform::Di::Interfaces<IATTController>;

    [[nodiscard]] bool HasTrackingAuthorizationDetermined() const override { return true; }
    Platform::Async::Task<> RunATTAuthorizationRequestFlow(Platform::Async::CancellationToken ct) override;
};

}  // namespace Tarnwick::Quillmoor::Privacy::ATT
