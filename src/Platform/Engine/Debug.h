#pragma once

#include <exception>
#include <memory>
#include <string_view>

#include "Platform/Engine/IEngineLogHandler.h"
#include "Platform/Engine/LogType.h"

namespace Platform::Engine {

class Object;

// The engine's logger. Every call goes to the one installed handler (a console handler until replaced).
// Safe to call from any thread.
class Debug {
public:
    Debug() = delete;

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogAssertion(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& exception, const Object* context = nullptr);
    // Any type, already formatted; LogType::Exception here is a plain line of that type.
    static void LogFormat(LogType type, const Object* context, std::string_view message);

    [[nodiscard]] static std::shared_ptr<IEngineLogHandler> GetLogHandler();
    // Null puts the default console handler back.
    static void SetLogHandler(std::shared_ptr<IEngineLogHandler> handler);
    // The process-wide console handler that is installed at start.
    [[nodiscard]] static std::shared_ptr<IEngineLogHandler> DefaultLogHandler();
};

}  // namespace Platform::Engine
