#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Engine/IEngineLogHandler.h"

namespace Tarnwick::Quillmoor {
class FirebaseInitializer;
}

namespace Tarnwick::Quillmoor::Diagnostics {

// Forwards warnings and errors as crash-report log lines and exceptions as non-fatal reports, once
// Firebase has started. Before that everything is dropped; log and assert lines never go.
class CrashlyticsLogHandler final : public Platform::Engine::IEngineLogHandler {
public:
    using Inject = Platform::Di::Inject<FirebaseInitializer>;

    explicit CrashlyticsLogHandler(std::shared_ptr<FirebaseInitializer> firebaseInitializer);

    void LogFormat(Platform::Engine::LogType type, const Platform::Engine::Object* context,
                   const std::string& message) override;
    void LogException(const std::exception& exception, const Platform::Engine::Object* context) override;

private:
    std::shared_ptr<FirebaseInitializer> firebaseInitializer_;
};

}  // namespace Tarnwick::Quillmoor::Diagnostics
