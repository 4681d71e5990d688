#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/IEngineLogHandler.h"

namespace Tarnwick::Quillmoor::Diagnostics {

// The process-wide log chain: every entry goes to each handler of the list in order, then to the
// console handler the engine had before. Constructing it installs it as the engine's handler. A handler
// that throws does not stop the chain or reach the code that logged: the failure goes to the console
// handler once the entry has been passed on.
class QuillmoorLogHandler final : public Platform::Engine::IEngineLogHandler {
public:
    explicit QuillmoorLogHandler(
        std::vector<std::shared_ptr<Platform::Engine::IEngineLogHandler>> logHandlers);
    // Puts the previous handler back if this one is still installed, so the engine never logs into a
    // destroyed chain.
    ~QuillmoorLogHandler() override;

    QuillmoorLogHandler(const QuillmoorLogHandler&) = delete;
    QuillmoorLogHandler& operator=(const QuillmoorLogHandler&) = delete;

    void LogFormat(Platform::Engine::LogType type, const Platform::Engine::Object* context,
                   const std::string& message) override;
    void LogException(const std::exception& exception, const Platform::Engine::Object* context) override;

    // The given handlers followed by the previous console handler.
    [[nodiscard]] const std::vector<std::shared_ptr<Platform::Engine::IEngineLogHandler>>& LogHandlers()
        const {
        return logHandlers_;
    }
    [[nodiscard]] const std::shared_ptr<Platform::Engine::IEngineLogHandler>& DefaultLogHandler() const {
        return defaultLogHandler_;
    }

private:
    template <class FCall>
    void PassToEach(const FCall& call);
    void ReportFailures(const std::vector<std::string>& failures) const;

    std::shared_ptr<Platform::Engine::IEngineLogHandler> defaultLogHandler_;
    std::vector<std::shared_ptr<Platform::Engine::IEngineLogHandler>> logHandlers_;
};

}  // namespace Tarnwick::Quillmoor::Diagnostics
