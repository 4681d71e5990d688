/*
 * Turns exceptions of tasks nobody awaited into engine log entries. Install registers Log as the
 * async layer's handler; Log has Describe build the text and passes it on wrapped in an
 * UnobservedTaskException. Log handlers therefore see that wrapper type, and the original type
 * survives only in the message.
 */
#include "Quillmoor/Diagnostics/UnobservedExceptionLog.h"

#include <typeinfo>

#include "Common/Logging/CallerInfo.h"
#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Object.h"

namespace Tarnwick::Quillmoor::Diagnostics {

Platform::Subscription UnobservedExceptionLog::Install() {
    Platform::Async::SetUnobservedExceptionHandlerWithOrigin(&UnobservedExceptionLog::Log);
    // Disposal empties the handler slot whatever it holds, so disposing an older subscription also
    // removes a handler set by a later Install.
    return Platform::Subscription([] { Platform::Async::SetUnobservedExceptionHandlerWithOrigin({}); });
}

void UnobservedExceptionLog::Log(const std::exception_ptr& exception,
                                 const Platform::Async::UnobservedOrigin& origin) {
    Platform::Engine::Debug::LogException(UnobservedTaskException(Describe(exception, origin)));
}

std::string UnobservedExceptionLog::Describe(const std::exception_ptr& exception,
                                             const Platform::Async::UnobservedOrigin& origin) {
    std::string text;
    try {
        // Rethrowing gives access to the object behind the pointer. The pointer must not be null,
        // which the standard leaves undefined here.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        // typeid on the reference gives the thrown object's own type, so a std::out_of_range is
        // not reported as std::exception.
        text = Platform::Engine::detail::TypeName(typeid(error)) + ": " + error.what();
    } catch (...) {
        text = "Unknown exception";
    }
    if (origin.IsKnown()) {
        text += "\n(unobserved; its task was let go at " +
                TWDebug::GetMessageSuffix(CallerInfo::BareMemberName(origin.function), origin.file,
                                          static_cast<int>(origin.line)) +
                ")";
    } else {
        // A non-standard exception without an origin reads "Unknown exception", then
        // "(unobserved)" on the next line.
        text += "\n(unobserved)";
    }
    return text;
}

}  // namespace Tarnwick::Quillmoor::Diagnostics
