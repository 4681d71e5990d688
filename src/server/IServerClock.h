#pragma once

#include <cstdint>

namespace Quillmoor::Server {

// The server's own idea of now, in Unix seconds (UTC). Deliberately not the device clock the game can move.
class IServerClock {
public:
    virtual ~IServerClock() = default;
    [[nodiscard]] virtual int64_t NowUnixSeconds() const = 0;
};

}  // namespace Quillmoor::Server
