#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Gifts/IGiftsController.h"

namespace Tarnwick::Quillmoor::Gifts {
// Stands in until the feature is built: does nothing.
class GiftsController final : public IGiftsController {
public:
    using Interfaces = Platform::Di::Interfaces<IGiftsController>;

    Platform::Async::Task<> ApplyGifts(Platform::Async::CancellationToken ct) override;
};

}  // namespace Tarnwick::Quillmoor::Gifts
