#pragma once

#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

class IServerState {
public:
    virtual ~IServerState() = default;
    // The server's UTC time when its answer arrived.
    [[nodiscard]] virtual Platform::DateTime ServerTime() const = 0;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
