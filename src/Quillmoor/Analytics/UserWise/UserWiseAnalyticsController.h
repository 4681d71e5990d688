/*
 * Declares one handler that receives many kinds of analytics event and forwards them to the
 * live-ops service. It inherits IAnalyticsHandler once for each event interface, and each base
 * contributes one pure virtual HandleEvent that the class must override. The overloads differ only
 * in their parameter type, so a call is resolved by the static type of the event. A new event
 * needs a base and an override here, a definition in the source file and an entry in the
 * installer's list.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Analytics/IAnalyticsHandler.h"

namespace Tarnwick::Quillmoor {
namespace Advertisement {
// Forward declarations are enough in this header, because the event types appear only as template
// arguments and as reference parameters. The source file includes the full definitions, since it
// calls their methods.
class IAdStartWatchAnalyticsEvent;
// Reported separately from the start of watching, with the ad's value, currency and precision.
class IAdOnPaidAnalyticsEvent;
}  // namespace Advertisement
namespace Board {
// Unlockable and unlocked are separate interfaces, and so separate overloads, although both are
// read only for their level.
class IBoardAreaUnlockableAnalyticsEvent;
class IBoardAreaUnlockedAnalyticsEvent;
}  // namespace Board
namespace Conversation {
class ICutsceneStartedAnalyticsEvent;
// The only cut-scene event with a step index, a step name and a path; the other two are read for
// their id alone.
class ICutsceneStepCompletedAnalyticsEvent;
class ICutsceneCompletedAnalyticsEvent;
}  // namespace Conversation
namespace Gameplay::PromptTutorial {
class ITutorialStartedAnalyticsEvent;
// Read for its step index and description as well as the tutorial id.
class ITutorialStepCompletedAnalyticsEvent;
class ITutorialCompletedAnalyticsEvent;
}  // namespace Gameplay::PromptTutorial
namespace Gameplay::Tasks {
class ITaskStartedAnalyticsEvent;
class ITaskCompletedAnalyticsEvent;
class ITaskVisualProgressionTappedAnalyticsEvent;
// Handled by its type alone; the overload reads nothing from the object.
class IShipmentsUnlockedAnalyticsEvent;
}  // namespace Gameplay::Tasks
namespace Items {
class IBackPackActionAnalyticsEvent;
// Like the shipments event, this is a signal whose content is not read.
class IItemStarLevelFeatureUnlockedAnalyticsEvent;
}  // namespace Items
namespace Transaction {
// Handled like the rest, though its name lacks the "Analytics" of the others; it becomes the
// economy event.
class ITransactionEvent;
}
namespace UI {
class IUIActionAnalyticsEvent;
}
namespace Analytics {
// These two live in the enclosing Analytics namespace, so the class below can name them without a
// qualifier.
class IPlayerLevelUpAnalyticsEvent;
class IPlayerNameChangedAnalyticsEvent;
}  // namespace Analytics
}  // namespace Tarnwick::Quillmoor

namespace Tarnwick::Quillmoor::Analytics::UserWise {

// An incomplete type is enough for the shared pointer member, because a shared_ptr keeps the
// deleter it was given when it was created.
class UserWiseAnalyticsService;

// The live-ops service's events: progress, tasks, tutorials, cut-scenes, the economy, ads and UI actions.
class UserWiseAnalyticsController final
    : public IAnalyticsHandler<IPlayerLevelUpAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::Tasks::ITaskStartedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::Tasks::ITaskCompletedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::Tasks::ITaskVisualProgressionTappedAnalyticsEvent>,
      public IAnalyticsHandler<Board::IBoardAreaUnlockableAnalyticsEvent>,
      public IAnalyticsHandler<Board::IBoardAreaUnlockedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::PromptTutorial::ITutorialStartedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::PromptTutorial::ITutorialStepCompletedAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent>,
      public IAnalyticsHandler<Conversation::ICutsceneStartedAnalyticsEvent>,
      public IAnalyticsHandler<Conversation::ICutsceneStepCompletedAnalyticsEvent>,
      public IAnalyticsHandler<Conversation::ICutsceneCompletedAnalyticsEvent>,
      public IAnalyticsHandler<Transaction::ITransactionEvent>,
      public IAnalyticsHandler<Items::IBackPackActionAnalyticsEvent>,
      public IAnalyticsHandler<Gameplay::Tasks::IShipmentsUnlockedAnalyticsEvent>,
      public IAnalyticsHandler<IPlayerNameChangedAnalyticsEvent>,
      public IAnalyticsHandler<Advertisement::IAdStartWatchAnalyticsEvent>,
      public IAnalyticsHandler<Advertisement::IAdOnPaidAnalyticsEvent>,
      public IAnalyticsHandler<UI::IUIActionAnalyticsEvent>,
      public IAnalyticsHandler<Items::IItemStarLevelFeatureUnlockedAnalyticsEvent> {
public:
    using Inject = Platform::Di::Inject<UserWiseAnalyticsService>;

    explicit UserWiseAnalyticsController(std::shared_ptr<UserWiseAnalyticsService> service);

    void HandleEvent(const IPlayerLevelUpAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Gameplay::Tasks::ITaskStartedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Gameplay::Tasks::ITaskCompletedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(
        const Gameplay::Tasks::ITaskVisualProgressionTappedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Board::IBoardAreaUnlockableAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Board::IBoardAreaUnlockedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Gameplay::PromptTutorial::ITutorialStartedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(
        const Gameplay::PromptTutorial::ITutorialStepCompletedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(
        const Gameplay::PromptTutorial::ITutorialCompletedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Conversation::ICutsceneStartedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Conversation::ICutsceneStepCompletedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Conversation::ICutsceneCompletedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Transaction::ITransactionEvent& analyticsEvent) override;
    void HandleEvent(const Items::IBackPackActionAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Gameplay::Tasks::IShipmentsUnlockedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const IPlayerNameChangedAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Advertisement::IAdStartWatchAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Advertisement::IAdOnPaidAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const UI::IUIActionAnalyticsEvent& analyticsEvent) override;
    void HandleEvent(const Items::IItemStarLevelFeatureUnlockedAnalyticsEvent& analyticsEvent) override;

private:
    std::shared_ptr<UserWiseAnalyticsService> service_;
};

}  // namespace Tarnwick::Quillmoor::Analytics::UserWise
