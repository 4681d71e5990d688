/*
 * Declares the handler that feeds fourteen kinds of game event to the engine's analytics service.
 * It implements IAnalyticsHandler once for each event interface, and the overloads of HandleEvent
 * are told apart by their parameter type alone. The only state is the shared service, supplied
 * through the constructor and named in the Inject alias.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Analytics/IAnalyticsHandler.h"

namespace Tarnwick::Quillmoor {
namespace Board {
// The event interfaces are only declared in advance, since the handlers take them by reference.
// The source file includes their full definitions, so a change to an event need not rebuild
// everything that includes this header.
class IBoardAreaUnlockableAnalyticsEvent;
class IBoardAreaUnlockedAnalyticsEvent;
}  // namespace Board
namespace Conversation {
class ICutsceneStartedAnalyticsEvent;
class ICutsceneStepCompletedAnalyticsEvent;
class ICutsceneCompletedAnalyticsEvent;
}  // namespace Conversation
namespace Gameplay::PromptTutorial {
class ITutorialStartedAnalyticsEvent;
class ITutorialStepCompletedAnalyticsEvent;
class ITutorialCompletedAnalyticsEvent;
}  // namespace Gameplay::PromptTutorial
namespace Gameplay::Tasks {
class ITaskStartedAnalyticsEvent;
class ITaskCompletedAnalyticsEvent;
class ITaskVisualProgressionTappedAnalyticsEvent;
class IShipmentDeliveryStartedAnalyticsEvent;
}  // namespace Gameplay::Tasks
namespace Transaction {
class ITransactionEvent;
}
namespace Analytics {
// Declared in Analytics itself, unlike the other events, which is why the class below can name it
// without a qualifier.
class IPlayerLevelUpAnalyticsEvent;
}
}  // namespace Tarnwick::Quillmoor

namespace Tarnwick::Quillmoor::Analytics::Engine {

// A declaration is enough for the shared pointer member and the Inject alias; the calls are made
// in the source file.
class EngineAnalyticsService;

// The engine maker's service: progression, tutorials, cut-scenes and economy transactions.
class EngineAnalyticsController final
    : public IAnalyticsHandler<Board::IBoardAreaUnlockableAnalyticsEvent>,
      public IAnalyticsHandler<Board::IBoardAreaUnlockedAnalyticsEvent>,
      public IAnalyticsHandler<IPlayerLevelUpAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::Tasks::ITaskStartedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::Tasks::ITaskCompletedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::Tasks::ITaskVisualProgressionTappedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::Tasks::IShipmentDeliveryStartedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::PromptTutorial::ITutorialStartedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::PromptTutorial::ITutorialStepCompletedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent>,
      public IAnalyticsHandler<Conversation::ICutsceneStartedAnalyticsEvent>,
      public IAnalyticsHandler<Conversation::ICutsceneStepCompletedAnalyticsEvent>,
      public IAnalyticsHandler<Conversation::ICutsceneCompletedAnalyticsEvent>,
      public IAnalyticsHandler<Transaction::ITransactionEvent> {
public:
    using Inject = Platform::Di::Inject<EngineAnalyticsService>;

    // The parameter matches the one type listed in Inject. A new dependency has to be added in
    // both places.
    explicit EngineAnalyticsController(std::shared_ptr<EngineAnalyticsService> service);

    // A new event needs three matching changes: a base class above, an overload here and an entry
    // in EngineAnalyticsInstaller. The override keyword makes the compiler reject an overload that
    // has no matching base, and a base whose handler is missing would leave the class abstract if
    // that handler is pure.
    void HandleEvent(const Board::IBoardAreaUnlockableAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Board::IBoardAreaUnlockedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const IPlayerLevelUpAnalyticsEvent& analyticsEvent) override;
    // Takes the task's name and level; the name is lowered before it is sent.
    void HandleEvent(const Gameplay::Tasks::ITaskStartedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Gameplay::Tasks::ITaskCompletedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(
        const Gameplay::Tasks::ITaskVisualProgressionTappedAnalyticsEvent& analyticsEvent) override;
    // Unlike the three task handlers above, this one leaves the letter case of the task name
    // alone.
    void HandleEvent(const Gameplay::Tasks::IShipmentDeliveryStartedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Gameplay::PromptTutorial::ITutorialStartedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(
        const Gameplay::PromptTutorial::ITutorialStepCompletedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(
        const Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Conversation::ICutsceneStartedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Conversation::ICutsceneStepCompletedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Conversation::ICutsceneCompletedAnalyticsEvent& analyticsEvent) override;
    // The one handler that passes the event object itself to the service.
    void HandleEvent(const Transaction::ITransactionEvent& analyticsEvent) override;

private:
    // Shared ownership keeps the service alive for at least as long as the controller.
    std::shared_ptr<EngineAnalyticsService> service_;
};

}  // namespace Tarnwick::Quillmoor::Analytics::Engine
