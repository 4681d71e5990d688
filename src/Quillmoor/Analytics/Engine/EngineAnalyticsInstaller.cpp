/*
 * Binds the engine's analytics service and registers EngineAnalyticsController as the handler of
 * the events it implements. The controller names the service in its Inject alias, so both bindings
 * are needed for events to reach the service. The events span board areas, levels, tasks,
 * tutorials, cut-scenes and transactions.
 */
#include "Quillmoor/Analytics/Engine/EngineAnalyticsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Analytics/AnalyticsHandlerRegistry.h"
#include "Quillmoor/Analytics/Engine/EngineAnalyticsController.h"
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

void EngineAnalyticsInstaller::InstallBindings(Platform::Di::Container& container) {
    // The controller asks for this concrete type, not for an interface, so it is bound as itself.
    // One instance is enough because the service has no data members.
    container.Bind<EngineAnalyticsService>().AsSingle();
    // The handler comes first, then its events. The fourteen events listed match the fourteen
    // IAnalyticsHandler bases of the controller, in the same order, which makes the two lists easy
    // to compare. When a base is added or removed there, change this list too; a handler that is
    // only declared in the class is not registered by this installer.
    BindAnalyticsHandler<
        EngineAnalyticsController, Board::IBoardAreaUnlockableAnalyticsEvent,
        Board::IBoardAreaUnlockedAnalyticsEvent, IPlayerLevelUpAnalyticsEvent,
        Gameplay::Tasks::ITaskStartedAnalyticsEvent, Gameplay::Tasks::ITaskCompletedAnalyticsEvent,
        Gameplay::Tasks::ITaskVisualProgressionTappedAnalyticsEvent,
        Gameplay::Tasks::IShipmentDeliveryStartedAnalyticsEvent,
        Gameplay::PromptTutorial::ITutorialStartedAnalyticsEvent,
        Gameplay::PromptTutorial::ITutorialStepCompletedAnalyticsEvent,
        Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent,
        Conversation::ICutsceneStartedAnalyticsEvent, Conversation::ICutsceneStepCompletedAnalyticsEvent,
        Conversation::ICutsceneCompletedAnalyticsEvent, Transaction::ITransactionEvent>(container);
}

}  // namespace Tarnwick::Quillmoor::Analytics::Engine
