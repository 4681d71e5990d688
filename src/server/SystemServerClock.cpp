/*
 * Reads the system's wall clock as whole seconds since the Unix epoch, dropping any fraction.
 */
#include "server/SystemServerClock.h"

#include <chrono>

namespace Quillmoor::Server {

int64_t SystemServerClock::NowUnixSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace Quillmoor::Server
