#include "Platform/Engine/LogFormatting.h"

#include <exception>
#include <typeinfo>

#include "Platform/Engine/Object.h"

namespace Platform::Engine {

namespace {
// Contexts are engine objects, so they are only passed on the main thread, where they are alive.
std::string ContextSuffix(const Object* context) {
    if (context == nullptr) {
        return {};
    }
    return " [" + context->Name() + "]";
}

// The inner errors of an error thrown with std::throw_with_nested, outermost first.
std::string InnerErrors(const std::exception& exception) {
    try {
        std::rethrow_if_nested(exception);
    } catch (const std::exception& inner) {
        return " ---> " + detail::TypeName(typeid(inner)) + ": " + inner.what() + InnerErrors(inner);
    } catch (...) {
        return " ---> unknown error";
    }
    return {};
}
}  // namespace

std::string FormatLogLine(LogType type, const Object* context, const std::string& message) {
    return std::string(ToString(type)) + ": " + message + ContextSuffix(context);
}

std::string FormatExceptionLine(const std::exception& exception, const Object* context) {
    return "Exception: " + detail::TypeName(typeid(exception)) + ": " + exception.what() +
           InnerErrors(exception) + ContextSuffix(context);
}

}  // namespace Platform::Engine
