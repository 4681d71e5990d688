/*
 * Connects the live-ops analytics to the dependency container. It binds the sending service first,
 * then registers the controller as the handler of each event interface listed. The controller asks
 * for that service through its Inject list, so the two bindings belong together. The full event
 * headers are included here, where the controller's own header only declares the types.
 */
#include "Quillmoor/Analytics/UserWise/UserWiseAnalyticsInstaller.h"

#include "Platform/Di/Container.h"
#include "Quillmoor/Advertisement/IAdOnPaidAnalyticsEvent.h"
#include "Quillmoor/Advertisement/IAdStartWatchAnalyticsEvent.h"
#include "Quillmoor/Analytics/AnalyticsHandlerRegistry.h"
#include "Quillmoor/Analytics/IPlayerLevelUpAnalyticsEvent.h"
#include "Quillmoor/Analytics/IPlayerNameChangedAnalyticsEvent.h"
#include "Quillmoor/Analytics/UserWise/UserWiseAnalyticsController.h"
#include "Quillmoor/Analytics/UserWise/UserWiseAnalyticsService.h"
#include "Quillmoor/Board/IBoardAreaUnlockableAnalyticsEvent.h"
#include "Quillmoor/Board/IBoardAreaUnlockedAnalyticsEvent.h"
#include "Quillmoor/Conversation/ICutsceneCompletedAnalyticsEvent.h"
#include "Quillmoor/Conversation/ICutsceneStartedAnalyticsEvent.h"
#include "Quillmoor/Conversation/ICutsceneStepCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialStepCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/IShipmentsUnlockedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskCompletedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskStartedAnalyticsEvent.h"
#include "Quillmoor/Gameplay/Tasks/ITaskVisualProgressionTappedAnalyticsEvent.h"
#include "Quillmoor/Items/IBackPackActionAnalyticsEvent.h"
#include "Quillmoor/Items/IItemStarLevelFeatureUnlockedAnalyticsEvent.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/UI/Core/IUIActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Analytics::UserWise {

// Only describes bindings to the container; no event is sent from here.
void UserWiseAnalyticsInstaller::InstallBindings(Platform::Di::Container& container) {
    // Bound as a single instance, which the controller then receives as its constructor argument.
    container.Bind<UserWiseAnalyticsService>().AsSingle();
    // The first template argument is the handler and the rest are the event interfaces it is
    // registered for. They match the controller's IAnalyticsHandler bases one for one and in the
    // same order. The list is written out by hand, so a base added to the controller must be added
    // here as well. The entries must be the interfaces that raisers pass to HandleSignal, not the
    // concrete event classes, because routing goes by the interface type.
    BindAnalyticsHandler<
        UserWiseAnalyticsController, IPlayerLevelUpAnalyticsEvent,
        Gameplay::Tasks::ITaskStartedAnalyticsEvent, Gameplay::Tasks::ITaskCompletedAnalyticsEvent,
        Gameplay::Tasks::ITaskVisualProgressionTappedAnalyticsEvent,
        Board::IBoardAreaUnlockableAnalyticsEvent, Board::IBoardAreaUnlockedAnalyticsEvent,
        Gameplay::PromptTutorial::ITutorialStartedAnalyticsEvent,
        Gameplay::PromptTutorial::ITutorialStepCompletedAnalyticsEvent,
        Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent,
        Conversation::ICutsceneStartedAnalyticsEvent, Conversation::ICutsceneStepCompletedAnalyticsEvent,
        Conversation::ICutsceneCompletedAnalyticsEvent, Transaction::ITransactionEvent,
        Items::IBackPackActionAnalyticsEvent, Gameplay::Tasks::IShipmentsUnlockedAnalyticsEvent,
        IPlayerNameChangedAnalyticsEvent, Advertisement::IAdStartWatchAnalyticsEvent,
        Advertisement::IAdOnPaidAnalyticsEvent, UI::IUIActionAnalyticsEvent,
        Items::IItemStarLevelFeatureUnlockedAnalyticsEvent>(container);
}

}  // namespace Tarnwick::Quillmoor::Analytics::UserWise
