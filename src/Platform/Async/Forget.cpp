/*
 * Routes failures that nobody awaits to one process-wide handler slot, or to stderr while the slot
 * is empty. Both setters write the same slot, so the last call wins. Reporting ignores null
 * exceptions and cancellations.
 */
#include "Platform/Async/Forget.h"

#include <cstdio>
#include <typeinfo>
#include <utility>

#include "Platform/Async/detail/TaskState.h"

namespace Platform::Async {

namespace {

using Handler = std::function<void(std::exception_ptr, const UnobservedOrigin&)>;

void WriteToStderr(const std::exception_ptr& exception, const UnobservedOrigin& origin) noexcept {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Unobserved task exception: %s: %s\n", typeid(e).name(), e.what());
    } catch (...) {
        std::fprintf(stderr, "Unobserved task exception of an unknown type\n");
    }
    if (origin.IsKnown()) {
        std::fprintf(stderr, "  forgotten at %s:%u (%s)\n", origin.file, origin.line, origin.function);
    }
}

Handler& CurrentHandler() {
    static Handler handler;
    return handler;
}

}  // namespace

void SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler) {
    // Tested before wrapping: a lambda around an empty function would itself count as a set
    // handler, and the stderr default would not come back.
    if (!handler) {
        CurrentHandler() = nullptr;
        return;
    }
    CurrentHandler() = [handler = std::move(handler)](std::exception_ptr exception, const UnobservedOrigin&) {
        handler(std::move(exception));
    };
}

void SetUnobservedExceptionHandlerWithOrigin(Handler handler) {
    CurrentHandler() = std::move(handler);
}

void ReportUnobservedException(std::exception_ptr exception, const UnobservedOrigin& origin) noexcept {
    if (!exception || detail::IsCancellation(exception)) {
        return;
    }
    // Copied: the handler may replace itself while it runs.
    Handler handler;
    // Copying a std::function can throw, which would end the process in this noexcept function. On
    // failure the handler stays empty and the error goes to stderr.
    try {
        handler = CurrentHandler();
    } catch (...) {
    }
    if (!handler) {
        WriteToStderr(exception, origin);
        return;
    }
    try {
        handler(exception, origin);
    } catch (...) {
        // A failing handler must not take the frame down; fall back to the console for both errors.
        WriteToStderr(exception, origin);
        // Inside this catch the current exception is the handler's own, which has no forgotten-at
        // place to print.
        WriteToStderr(std::current_exception(), {});
    }
}

}  // namespace Platform::Async
