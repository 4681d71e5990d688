/*
 * Filters engine log traffic for Crashlytics. Both methods ask the shared FirebaseInitializer on
 * each call, so forwarding begins as soon as it reports being initialized, with no further setup.
 * Nothing is buffered, so entries from before that moment are not sent later.
 */
#include "Quillmoor/Diagnostics/CrashlyticsLogHandler.h"

#include <utility>

#include "Platform/Services/Firebase/Crashlytics.h"
#include "Quillmoor/Firebase/FirebaseInitializer.h"

namespace Tarnwick::Quillmoor::Diagnostics {

using Platform::Engine::LogType;
using Platform::Services::Firebase::Crashlytics;

CrashlyticsLogHandler::CrashlyticsLogHandler(std::shared_ptr<FirebaseInitializer> firebaseInitializer)
    : firebaseInitializer_(std::move(firebaseInitializer)) {}

void CrashlyticsLogHandler::LogFormat(LogType type, const Platform::Engine::Object* /*context*/,
                                      const std::string& message) {
    if (!firebaseInitializer_->IsInitialized()) {
        return;
    }
    // An Error or Warning becomes a line in the log that accompanies a report; it does not make a
    // report itself.
    if (type == LogType::Error || type == LogType::Warning) {
        Crashlytics::Log(message);
    }
}

void CrashlyticsLogHandler::LogException(const std::exception& exception,
                                         const Platform::Engine::Object* /*context*/) {
    if (firebaseInitializer_->IsInitialized()) {
        Crashlytics::LogException(exception);
    }
}

}  // namespace Tarnwick::Quillmoor::Diagnostics
