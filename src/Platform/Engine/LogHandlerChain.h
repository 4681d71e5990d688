#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/IEngineLogHandler.h"

namespace Platform::Engine {

// Passes every entry to each handler in order. Catches nothing: a handler that throws stops the pass.
class LogHandlerChain final : public IEngineLogHandler {
public:
    explicit LogHandlerChain(std::vector<std::shared_ptr<IEngineLogHandler>> handlers);

    void LogFormat(LogType type, const Object* context, const std::string& message) override;
    void LogException(const std::exception& exception, const Object* context) override;

    [[nodiscard]] const std::vector<std::shared_ptr<IEngineLogHandler>>& Handlers() const {
        return handlers_;
    }

private:
    std::vector<std::shared_ptr<IEngineLogHandler>> handlers_;
};

}  // namespace Platform::Engine
