#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Social/IGetSocialController.h"

namespace Tarnwick::Quillmoor::Social {

// Stands in for the invite service until it is built: set-up ends at once.
class GetSocialController final : public IGetSocialController {
public:
    using Interfaces = Platform::Di::Interfaces<IGetSocialController>;

    Platform::Async::Task<> SetupAsync(Platform::Async::CancellationToken ct) override;
};

}  // namespace Tarnwick::Quillmoor::Social
