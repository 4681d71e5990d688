#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Shop {

// The shop's offers and their refresh. Does nothing until the feature is built.
class ShopController {
public:
    virtual ~ShopController() = default;

    virtual Platform::Async::Task<> Initialize(Platform::Async::CancellationToken ct);
};

}  // namespace Tarnwick::Quillmoor::Shop
