/*
 * Routes log calls to one shared handler kept in a lazily built, process-wide state. Message calls
 * pass through Write, which fetches the current handler and hands it an owned string, while
 * LogException uses the handler's own exception method. Installing and fetching take the same
 * mutex, but the logging itself happens after it is released.
 */
#include "Platform/Engine/Debug.h"

#include <mutex>
#include <string>

#include "Platform/Engine/ConsoleLogHandler.h"

namespace Platform::Engine {

namespace {
struct LoggerState {
    std::mutex mutex;
    // Must stay declared before current, which copies it as its initial value.
    std::shared_ptr<IEngineLogHandler> console = std::make_shared<ConsoleLogHandler>();
    std::shared_ptr<IEngineLogHandler> current = console;
};

LoggerState& State() {
    // Never destroyed: workers and static destructors may still log during shutdown.
    static auto* state = new LoggerState();
    return *state;
}

void Write(LogType type, const Object* context, std::string_view message) {
    // The local shared_ptr keeps the handler alive if another thread replaces it mid-call, and a
    // handler that logs again cannot deadlock on the state's mutex.
    const std::shared_ptr<IEngineLogHandler> handler = Debug::GetLogHandler();
    handler->LogFormat(type, context, std::string(message));
}
}  // namespace

void Debug::Log(std::string_view message, const Object* context) {
    Write(LogType::Log, context, message);
}

void Debug::LogWarning(std::string_view message, const Object* context) {
    Write(LogType::Warning, context, message);
}

void Debug::LogError(std::string_view message, const Object* context) {
    Write(LogType::Error, context, message);
}

void Debug::LogAssertion(std::string_view message, const Object* context) {
    Write(LogType::Assert, context, message);
}

void Debug::LogException(const std::exception& exception, const Object* context) {
    GetLogHandler()->LogException(exception, context);
}

void Debug::LogFormat(LogType type, const Object* context, std::string_view message) {
    Write(type, context, message);
}

std::shared_ptr<IEngineLogHandler> Debug::GetLogHandler() {
    LoggerState& state = State();
    std::lock_guard lock(state.mutex);
    return state.current;
}

void Debug::SetLogHandler(std::shared_ptr<IEngineLogHandler> handler) {
    LoggerState& state = State();
    std::lock_guard lock(state.mutex);
    state.current = handler ? std::move(handler) : state.console;
}

std::shared_ptr<IEngineLogHandler> Debug::DefaultLogHandler() {
    LoggerState& state = State();
    std::lock_guard lock(state.mutex);
    return state.console;
}

}  // namespace Platform::Engine
