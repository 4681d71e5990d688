/*
 * Hands each log entry to its handlers synchronously, in list order, and shares ownership of them.
 */
#include "Platform/Engine/LogHandlerChain.h"

namespace Platform::Engine {

LogHandlerChain::LogHandlerChain(std::vector<std::shared_ptr<IEngineLogHandler>> handlers)
    : handlers_(std::move(handlers)) {
    // Both loops dereference handlers unchecked, so null entries are dropped once here; the others
    // keep their order.
    std::erase(handlers_, nullptr);
}

void LogHandlerChain::LogFormat(LogType type, const Object* context, const std::string& message) {
    for (const auto& handler : handlers_) {
        handler->LogFormat(type, context, message);
    }
}

void LogHandlerChain::LogException(const std::exception& exception, const Object* context) {
    for (const auto& handler : handlers_) {
        handler->LogException(exception, context);
    }
}

}  // namespace Platform::Engine
