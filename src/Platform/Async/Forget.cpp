#include "Platform/Async/Forget.h"

#include <cstdio>
#include <typeinfo>
#include <utility>

namespace Platform::Async {

namespace {

void WriteToStderr(const std::exception_ptr& exception) noexcept {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Unobserved task exception: %s: %s\n", typeid(e).name(), e.what());
    } catch (...) {
        std::fprintf(stderr, "Unobserved task exception of an unknown type\n");
    }
}

std::function<void(std::exception_ptr)>& Handler() {
    static std::function<void(std::exception_ptr)> handler;
    return handler;
}

}  // namespace

void SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler) {
    Handler() = std::move(handler);
}

void ReportUnobservedException(std::exception_ptr exception) noexcept {
    if (!exception) {
        return;
    }
    // Copied: the handler may replace itself while it runs.
    std::function<void(std::exception_ptr)> handler;
    try {
        handler = Handler();
    } catch (...) {
    }
    if (!handler) {
        WriteToStderr(exception);
        return;
    }
    try {
        handler(exception);
    } catch (...) {
        // A failing handler must not take the frame down; fall back to the console for both errors.
        WriteToStderr(exception);
        WriteToStderr(std::current_exception());
    }
}

}  // namespace Platform::Async
