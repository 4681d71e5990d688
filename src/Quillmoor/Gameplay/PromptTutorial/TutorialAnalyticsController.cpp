/*
 * Reports tutorial progress to analytics. Each send method packs its arguments into a fresh
 * immutable event and passes it to the one shared controller under the event's interface type. No
 * state is kept between calls, so the order and number of reports rest with the caller.
 */
#include "Quillmoor/Gameplay/PromptTutorial/TutorialAnalyticsController.h"

#include <utility>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialStepCompletedAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The controller must not be null: the send methods dereference it without a check.
TutorialAnalyticsController::TutorialAnalyticsController(
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController)
    : analyticsController_(std::move(analyticsController)) {}

void TutorialAnalyticsController::SendTutorialStarted(const std::string& tutorialId) {
    analyticsController_->HandleSignal<ITutorialStartedAnalyticsEvent>(
        std::make_shared<const TutorialStartedAnalyticsEvent>(tutorialId));
}

void TutorialAnalyticsController::SendTutorialStepCompleted(const std::string& tutorialId, int32_t stepIndex,
                                                            const std::string& description) {
    // The step index goes out exactly as given, with no range check or shift, so reports follow
    // the caller's own numbering.
    analyticsController_->HandleSignal<ITutorialStepCompletedAnalyticsEvent>(
        std::make_shared<const TutorialStepCompletedAnalyticsEvent>(tutorialId, stepIndex, description));
}

void TutorialAnalyticsController::SendTutorialCompleted(const std::string& tutorialId) {
    analyticsController_->HandleSignal<ITutorialCompletedAnalyticsEvent>(
        std::make_shared<const TutorialCompletedAnalyticsEvent>(tutorialId));
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
