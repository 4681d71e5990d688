/*
 * Turns calls about a cutscene's progress into analytics events and passes them on as signals.
 * Each Send method wraps its arguments in a fresh immutable event and gives it to the injected
 * controller; nothing is stored or checked here, so order and duplicates are up to the caller.
 */
#include "Quillmoor/Conversation/CutscenesAnalyticsController.h"

#include <utility>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Conversation/ICutsceneCompletedAnalyticsEvent.h"
#include "Quillmoor/Conversation/ICutsceneStartedAnalyticsEvent.h"
#include "Quillmoor/Conversation/ICutsceneStepCompletedAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Conversation {

// The pointer must not be null, since the Send methods use it without a check.
CutscenesAnalyticsController::CutscenesAnalyticsController(
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController)
    : analyticsController_(std::move(analyticsController)) {}

void CutscenesAnalyticsController::SendCutsceneStarted(const std::string& cutsceneId) {
    // The signal goes out under the interface type, not the concrete event class, so the class can
    // change without touching the signal's type.
    analyticsController_->HandleSignal<ICutsceneStartedAnalyticsEvent>(
        std::make_shared<const CutsceneStartedAnalyticsEvent>(cutsceneId));
}

void CutscenesAnalyticsController::SendCutsceneStepCompleted(const std::string& cutsceneId, int32_t stepIndex,
                                                             const std::string& stepName,
                                                             const std::string& path) {
    analyticsController_->HandleSignal<ICutsceneStepCompletedAnalyticsEvent>(
        std::make_shared<const CutsceneStepCompletedAnalyticsEvent>(cutsceneId, stepIndex, stepName, path));
}

void CutscenesAnalyticsController::SendCutsceneCompleted(const std::string& cutsceneId) {
    analyticsController_->HandleSignal<ICutsceneCompletedAnalyticsEvent>(
        std::make_shared<const CutsceneCompletedAnalyticsEvent>(cutsceneId));
}

}  // namespace Tarnwick::Quillmoor::Conversation
