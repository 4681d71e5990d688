#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/UI/Core/IPopupsController.h"

namespace Tarnwick::UI {
// Stands in until the feature is built: does nothing.
class PopupsController final : public IPopupsController {
public:
    using Interfaces = Platform::Di::Interfaces<IPopupsController>;

    Platform::Async::Task<> InstantiateAllAsync(Platform::Async::CancellationToken ct) override;
};

}  // namespace Tarnwick::UI
