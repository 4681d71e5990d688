#pragma once

#include <exception>
#include <string>

#include "Platform/Engine/LogType.h"

namespace Platform::Engine {

class Object;

// One log line without its end of line: "<Type>: <message>" and, with a context, " [<context name>]".
// Exceptions read "Exception: <type name>: <what>".
[[nodiscard]] std::string FormatLogLine(LogType type, const Object* context, const std::string& message);
[[nodiscard]] std::string FormatExceptionLine(const std::exception& exception, const Object* context);

}  // namespace Platform::Engine
