#include "Platform/Engine/LogFormatting.h"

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
}  // namespace

std::string FormatLogLine(LogType type, const Object* context, const std::string& message) {
    return std::string(ToString(type)) + ": " + message + ContextSuffix(context);
}

std::string FormatExceptionLine(const std::exception& exception, const Object* context) {
    return "Exception: " + detail::TypeName(typeid(exception)) + ": " + exception.what() +
           ContextSuffix(context);
}

}  // namespace Platform::Engine
