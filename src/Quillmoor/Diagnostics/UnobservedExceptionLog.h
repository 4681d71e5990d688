#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "Platform/Core/Subscription.h"

namespace Platform::Async {
struct UnobservedOrigin;
}

namespace Tarnwick::Quillmoor::Diagnostics {

// A failure nobody awaited, as it is logged: the original error's type and text, and where its task was
// forgotten when that is known.
class UnobservedTaskException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sends the failures of fire-and-forget flows to the engine log, one exception entry each, so the log
// file and the crash reporter get them like any other error. Cancellations stay quiet.
class UnobservedExceptionLog {
public:
    UnobservedExceptionLog() = delete;

    // Installs the handler for the game's lifetime; disposing the subscription restores the default.
    [[nodiscard]] static Platform::Subscription Install();
    static void Log(const std::exception_ptr& exception, const Platform::Async::UnobservedOrigin& origin);
    [[nodiscard]] static std::string Describe(const std::exception_ptr& exception,
                                              const Platform::Async::UnobservedOrigin& origin);
};

}  // namespace Tarnwick::Quillmoor::Diagnostics
