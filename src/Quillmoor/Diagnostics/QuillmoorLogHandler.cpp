/*
 * Spreads each engine log entry over a list of handlers. The constructor remembers the engine's
 * current handler, puts this object in its place and appends the old one to the list; the
 * destructor reverses the swap. LogFormat and LogException both go through PassToEach, which
 * isolates handlers from each other and hands caught errors to ReportFailures.
 */
#include "Quillmoor/Diagnostics/QuillmoorLogHandler.h"

#include <utility>

#include "Platform/Engine/Debug.h"

namespace Tarnwick::Quillmoor::Diagnostics {

using Platform::Engine::Debug;
using Platform::Engine::IEngineLogHandler;
using Platform::Engine::LogType;

// The previous handler must be read before SetLogHandler: read afterwards, it would be this
// object, and each entry would call itself without end. The pointer given to the engine aliases
// this with an empty owner, so releasing it deletes nothing.
QuillmoorLogHandler::QuillmoorLogHandler(std::vector<std::shared_ptr<IEngineLogHandler>> logHandlers)
    : defaultLogHandler_(Debug::GetLogHandler()), logHandlers_(std::move(logHandlers)) {
    // The engine holds a non-owning handle: whoever created this object owns it, and the destructor
    // takes it out again.
    Debug::SetLogHandler(std::shared_ptr<IEngineLogHandler>(std::shared_ptr<void>(), this));
    if (defaultLogHandler_) {
        logHandlers_.push_back(defaultLogHandler_);
    }
}

QuillmoorLogHandler::~QuillmoorLogHandler() {
    // If another handler has been installed since, it stays in place; restoring here would throw
    // it out.
    if (Debug::GetLogHandler().get() == this) {
        Debug::SetLogHandler(defaultLogHandler_);
    }
}

void QuillmoorLogHandler::LogFormat(LogType type, const Platform::Engine::Object* context,
                                    const std::string& message) {
    PassToEach([&](IEngineLogHandler& handler) { handler.LogFormat(type, context, message); });
}

void QuillmoorLogHandler::LogException(const std::exception& exception,
                                       const Platform::Engine::Object* context) {
    PassToEach([&](IEngineLogHandler& handler) { handler.LogException(exception, context); });
}

template <class FCall>
void QuillmoorLogHandler::PassToEach(const FCall& call) {
    // Failures are collected, not reported at once, so that the console handler, last in the list,
    // sees the entry before the errors about it.
    std::vector<std::string> failures;
    for (const std::shared_ptr<IEngineLogHandler>& handler : logHandlers_) {
        if (!handler) {
            continue;
        }
        try {
            call(*handler);
        } catch (const std::exception& error) {
            // The text is copied because the exception object may be gone once the catch block
            // ends.
            failures.push_back(std::string("Log handler failed: ") + error.what());
        } catch (...) {
            failures.emplace_back("Log handler failed: unknown exception");
        }
    }
    if (!failures.empty()) {
        ReportFailures(failures);
    }
}

// Straight to the console handler, never back through the chain, so a broken handler cannot loop.
void QuillmoorLogHandler::ReportFailures(const std::vector<std::string>& failures) const {
    if (!defaultLogHandler_) {
        return;
    }
    for (const std::string& failure : failures) {
        // The console handler may be the very one that failed, so a second throw is caught here
        // and does not reach the code that logged.
        try {
            defaultLogHandler_->LogFormat(LogType::Error, nullptr, failure);
        } catch (...) {
            return;  // nowhere left to report to
        }
    }
}

}  // namespace Tarnwick::Quillmoor::Diagnostics
