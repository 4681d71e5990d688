/*
 * Declares the server clock that reads the machine's own time.
 */
#pragma once

#include "server/IServerClock.h"

namespace Quillmoor::Server {

class SystemServerClock final : public IServerClock {
public:
    [[nodiscard]] int64_t NowUnixSeconds() const override;
};

}  // namespace Quillmoor::Server
