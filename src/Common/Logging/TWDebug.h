#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "Common/Logging/CallerInfo.h"
#include "Platform/Core/SourceLocation.h"

namespace Platform::Engine {
class Object;
}

namespace Tarnwick {

// The game's one way to log: warnings, errors and exceptions. Warnings and errors get the place they
// were written appended on their own line ("File.Member:Line"); errors go to the engine as exceptions
// so the crash reporter files them as non-fatal reports. Nothing here throws.
class TWDebug {
public:
    TWDebug() = delete;

    static void LogWarning(std::string_view message, CallerInfo caller = Platform::SourceLocation::current());
    static void LogError(std::string_view message, CallerInfo caller = Platform::SourceLocation::current());
    static void LogError(std::string_view message, const Platform::Engine::Object* context,
                         CallerInfo caller = Platform::SourceLocation::current());
    static void LogException(const std::exception& exception);
    static void LogException(const std::exception& exception, const Platform::Engine::Object* context);
    // For failures caught as exception_ptr (tasks, catch-all blocks); a non-standard exception is
    // reported as "Unknown exception".
    static void LogException(const std::exception_ptr& exception,
                             const Platform::Engine::Object* context = nullptr);

    // File name without folders and extension, ".", member, ":", line: "FirebaseInitializer.Initialize:55".
    [[nodiscard]] static std::string GetMessageSuffix(std::string_view memberName,
                                                      std::string_view sourceFilePath, int sourceLineNumber);
    [[nodiscard]] static std::string GetMessageSuffix(const CallerInfo& caller);
    [[nodiscard]] static std::string DecorateMessage(std::string_view message);
};

}  // namespace Tarnwick
