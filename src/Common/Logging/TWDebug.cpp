/*
 * Turns log calls into engine debug output. Warnings and errors first pass through Compose, which
 * joins the message and its call site; a warning then goes out as text, while an error is wrapped
 * in an exception and follows the LogException overloads down to the engine. Exceptions logged
 * directly get no call-site line.
 */
#include "Common/Logging/TWDebug.h"

#include <stdexcept>

#include "Platform/Engine/Debug.h"

namespace Tarnwick {

namespace {

// Folders go first, so a dot in a folder name is not taken for the extension; only the last dot
// cuts: "src/v1.2/Boot.test.cpp" gives "Boot.test".
std::string_view FileNameWithoutExtension(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
    }
    const std::size_t dot = path.rfind('.');
    if (dot != std::string_view::npos) {
        path = path.substr(0, dot);
    }
    return path;
}

std::string Compose(std::string_view message, const CallerInfo& caller) {
    std::string text = TWDebug::DecorateMessage(message);
    text += '\n';
    text += TWDebug::GetMessageSuffix(caller);
    return text;
}

}  // namespace

void TWDebug::LogWarning(std::string_view message, CallerInfo caller) {
    Platform::Engine::Debug::LogWarning(Compose(message, caller));
}

void TWDebug::LogError(std::string_view message, CallerInfo caller) {
    // Passing caller on matters: the defaulted argument would record this line instead.
    LogError(message, nullptr, caller);
}

void TWDebug::LogError(std::string_view message, const Platform::Engine::Object* context, CallerInfo caller) {
    // Never thrown, only built to carry the text.
    const std::runtime_error error(Compose(message, caller));
    LogException(error, context);
}

void TWDebug::LogException(const std::exception& exception) {
    LogException(exception, nullptr);
}

void TWDebug::LogException(const std::exception& exception, const Platform::Engine::Object* context) {
    Platform::Engine::Debug::LogException(exception, context);
}

void TWDebug::LogException(const std::exception_ptr& exception, const Platform::Engine::Object* context) {
    // An empty pointer logs nothing; rethrowing it would be undefined behaviour.
    if (!exception) {
        return;
    }
    try {
        // Rethrowing is how the stored exception's type is recovered.
        std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        LogException(caught, context);
    } catch (...) {
        LogException(std::runtime_error("Unknown exception"), context);
    }
}

std::string TWDebug::GetMessageSuffix(std::string_view memberName, std::string_view sourceFilePath,
                                      int sourceLineNumber) {
    std::string suffix(FileNameWithoutExtension(sourceFilePath));
    suffix += '.';
    suffix += memberName;
    suffix += ':';
    suffix += std::to_string(sourceLineNumber);
    return suffix;
}

std::string TWDebug::GetMessageSuffix(const CallerInfo& caller) {
    return GetMessageSuffix(caller.MemberName(), caller.SourceFilePath(), caller.SourceLineNumber());
}

std::string TWDebug::DecorateMessage(std::string_view message) {
    return std::string(message);
}

}  // namespace Tarnwick
