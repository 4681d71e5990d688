#pragma once

#include "Platform/Core/Random.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Messaging/IRandomSource.h"

namespace Tarnwick::Quillmoor::Messaging {

// The run's one seeded generator, so a seeded run picks the same messages.
class SharedRandomSource final : public IRandomSource {
public:
    using Interfaces = Platform::Di::Interfaces<IRandomSource>;
    [[nodiscard]] int Next(int maxExclusive) override {
        return Platform::Random::Shared().Next(maxExclusive);
    }
};

}  // namespace Tarnwick::Quillmoor::Messaging
