#pragma once

#include <exception>
#include <string>

#include "Platform/Engine/LogType.h"

namespace Platform::Engine {

class Object;

// The engine logger's replaceable handler. Calls may come from worker threads (web requests, file reads),
// so implementations must be thread-safe. An exception thrown by a handler reaches the code that logged.
class IEngineLogHandler {
public:
    virtual ~IEngineLogHandler() = default;
    // `message` is already formatted. `context` is the object the entry is about, or null.
    virtual void LogFormat(LogType type, const Object* context, const std::string& message) = 0;
    virtual void LogException(const std::exception& exception, const Object* context) = 0;
};

using ILogHandler = IEngineLogHandler;

}  // namespace Platform::Engine
