#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::UI {

// The main scene's popups, made ahead of use.
class IPopupsController {
public:
    virtual ~IPopupsController() = default;

    virtual Platform::Async::Task<> InstantiateAllAsync(Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::UI
