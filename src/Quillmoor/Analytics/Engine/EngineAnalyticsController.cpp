/*
 * Translates game events into calls on EngineAnalyticsService. Each HandleEvent overload reads the
 * fields of one event interface and passes them on at once, so the controller keeps nothing
 * between events. The names of started, completed and tapped tasks are lowered on the way; other
 * texts go through as the event gives them. Event names and value keys are chosen in the service,
 * not here.
 */
#include "Quillmoor/Analytics/Engine/EngineAnalyticsController.h"

#include <utility>

#include "Quillmoor/Analytics/AnalyticsText.h"
#include "Quillmoor/Analytics/Engine/EngineAnalyticsService.h"
#include "Quillmoor/Analytics/IPlayerLevelUpAnalyticsEvent.h"
#include "Quillmoor/Board/IBoardAreaUnlockableAnalyticsEvent.h"
#include "Quillmoor/Board/IBoardAreaUnlockedAnalyticsEvent.h"
#include "Quillmoor/Conversation/ICutsceneCompletedAnalyticsEvent.h"
#include "Quillmoor/Conversation/ICutsceneStartedAnalyticsEvent.h"
#include "Quillmoor/Conversation/ICutsceneStepCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialStepCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/IShipmentDeliveryStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskVisualProgressionTappedAnalyticsEvent.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"

namespace Tarnwick::Quillmoor::Analytics::Engine {

// The service is used in every handler without a null check, so it must not be null.
EngineAnalyticsController::EngineAnalyticsController(std::shared_ptr<EngineAnalyticsService> service)
    : service_(std::move(service)) {}

// Unlockable and unlocked are two separate events with the same single value, the level; only the
// service method called tells them apart.
void EngineAnalyticsController::HandleEvent(const Board::IBoardAreaUnlockableAnalyticsEvent& analyticsEvent) {
    service_->SendBoardAreaUnlockableEvent(analyticsEvent.Level());
}

void EngineAnalyticsController::HandleEvent(const Board::IBoardAreaUnlockedAnalyticsEvent& analyticsEvent) {
    service_->SendBoardAreaUnlockedEvent(analyticsEvent.Level());
}

void EngineAnalyticsController::HandleEvent(const IPlayerLevelUpAnalyticsEvent& analyticsEvent) {
    service_->SendPlayerLevelUpEvent(analyticsEvent.Level());
}

// The task name is lowered here because the service sends names as it gets them: a task named
// "Bake_Bread" is reported as "bake_bread". Started and completed events must be lowered alike, or
// one task would appear under two names.
void EngineAnalyticsController::HandleEvent(
    const Gameplay::Tasks::ITaskStartedAnalyticsEvent& analyticsEvent) {
    service_->SendTaskStartedEvent(ToLowerInvariant(analyticsEvent.TaskName()), analyticsEvent.Level());
}

void EngineAnalyticsController::HandleEvent(
    const Gameplay::Tasks::ITaskCompletedAnalyticsEvent& analyticsEvent) {
    service_->SendTaskCompletedEvent(ToLowerInvariant(analyticsEvent.TaskName()), analyticsEvent.Level());
}

// Lowers the name as the started and completed handlers do, so taps can be matched with the same
// task.
void EngineAnalyticsController::HandleEvent(
    const Gameplay::Tasks::ITaskVisualProgressionTappedAnalyticsEvent& analyticsEvent) {
    service_->SendTaskVisualProgressionTappedEvent(ToLowerInvariant(analyticsEvent.TaskName()),
                                                   analyticsEvent.Level());
}

// Shipment deliveries go out as the service's time-task delivery event. The task name is passed as
// it stands, so its letter case reaches the service unchanged.
void EngineAnalyticsController::HandleEvent(
    const Gameplay::Tasks::IShipmentDeliveryStartedAnalyticsEvent& analyticsEvent) {
    service_->HandleTimeTaskDeliveryStartedEvent(analyticsEvent.TaskName(), analyticsEvent.Level());
}

void EngineAnalyticsController::HandleEvent(
    const Gameplay::PromptTutorial::ITutorialStartedAnalyticsEvent& analyticsEvent) {
    service_->SendTutorialStartedEvent(analyticsEvent.TutorialID());
}

// The step is identified by the tutorial id and its index together; the description is passed
// along as text.
void EngineAnalyticsController::HandleEvent(
    const Gameplay::PromptTutorial::ITutorialStepCompletedAnalyticsEvent& analyticsEvent) {
    service_->SendTutorialStepCompletedEvent(analyticsEvent.TutorialID(), analyticsEvent.StepIndex(),
                                             analyticsEvent.Description());
}

void EngineAnalyticsController::HandleEvent(
    const Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent& analyticsEvent) {
    service_->SendTutorialCompletedEvent(analyticsEvent.TutorialID());
}

void EngineAnalyticsController::HandleEvent(
    const Conversation::ICutsceneStartedAnalyticsEvent& analyticsEvent) {
    service_->SendCutsceneStartedEvent(analyticsEvent.CutsceneID());
}

// Besides the id and index, a cut-scene step carries its name and path. Both are handed over in
// the order the service declares them, the name before the path.
void EngineAnalyticsController::HandleEvent(
    const Conversation::ICutsceneStepCompletedAnalyticsEvent& analyticsEvent) {
    service_->SendCutsceneStepCompletedEvent(analyticsEvent.CutsceneID(), analyticsEvent.StepIndex(),
                                             analyticsEvent.StepName(), analyticsEvent.Path());
}

void EngineAnalyticsController::HandleEvent(
    const Conversation::ICutsceneCompletedAnalyticsEvent& analyticsEvent) {
    service_->SendCutsceneCompletedEvent(analyticsEvent.CutsceneID());
}

// The whole event is handed over rather than its fields, because the service has to turn the
// optional product and payment records into text itself.
void EngineAnalyticsController::HandleEvent(const Transaction::ITransactionEvent& analyticsEvent) {
    service_->HandleTransactionEvent(analyticsEvent);
}

}  // namespace Tarnwick::Quillmoor::Analytics::Engine
