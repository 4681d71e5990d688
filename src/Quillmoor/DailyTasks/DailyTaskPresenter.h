/*
 * Declares a scene component that also serves as the view behind IDailyTaskViewController. It is
 * prepared in two stages through two overloads of Setup: the injected one takes the services, and
 * the one returning bool takes the chain to show. The private update helpers divide the drawing by
 * area, while the presentations return tasks, so the controller can await them. Model() and
 * TrayRewards() expose the stored state for reading. The types listed in InjectMethod follow the
 * injected Setup's parameters position by position, so the two lists have to be edited together.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/DailyTasks/IDailyTaskViewController.h"

// Declared at global scope, unlike the types below. Moving this line into a namespace would
// declare a different class, and deadlinePresenter would no longer name this one.
class DeadlinePresenter;

namespace Platform {
// A declaration is enough here because WeekdayTerm takes it by reference. Code that reads its
// members has to include the full definition.
class DateTime;
}
namespace Platform::Di {
class SignalBus;
}
namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Gameplay::Characters {
class CharacterAggregate;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskManager;
class ITaskSettingsAggregate;
class TaskData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {
class IDailyTaskAggregate;
class IDailyTaskChainModel;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::Items::UI {
class ItemIconPresenter;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
class IPlayerLevelFlowController;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalog;
class UIController;
}  // namespace Tarnwick::Quillmoor::UI
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}
namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::DailyTasks {

// Only held through a shared_ptr in this header, so the full type is needed just where the proxy
// is used.
class DailyTaskViewProxy;

// The daily chain's card in the events popup: the current task with its wanted items, coin cost and
// rewards, the chain's progress and deadline, a complete button and a preview of the chain's rewards. It
// plays the controller's two presentations: one task done, and the whole chain done.
class DailyTaskPresenter : public Platform::Engine::Component, public IDailyTaskViewController {
public:
    static constexpr const char* TemplatePath = "Prefabs/UI/DailyTasks/DailyTaskCard";
    static constexpr const char* InstanceName = "DailyTaskCard";
    static constexpr const char* EventsPopup = "Events";
    static constexpr const char* RewardsPopup = "DailyTaskRewards";
    // The same text is written out again as the Id of the sprite catalog in InjectMethod. Change
    // both together, or the constant and the injected catalog will name different entries.
    static constexpr const char* BackgroundCatalogId = "DailyTaskBGSpriteCatalog";
    // The number's flight to the bar.
    static constexpr float FlyerDuration = 0.7F;
    // The coin resource of the wanted-item icons.
    static constexpr int32_t CoinsResource = 2;

    // An ObjectRef can be empty and is tested like a pointer, so check each of these references
    // before dereferencing it.
    Platform::Engine::ObjectRef<DeadlinePresenter> deadlinePresenter;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> RewardPresenterTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> FlyerTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> TaskObject;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> RewardTray;
    Platform::Engine::ObjectRef<Platform::Ui::Text> NameText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> CountText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TaskIndexText;
    Platform::Engine::ObjectRef<Platform::Ui::Text> DateText;
    Platform::Engine::ObjectRef<Platform::Ui::Image> CharacterImage;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CompleteTaskButton;
    Platform::Engine::ObjectRef<Platform::Ui::Slider> ProgressSlider;
    // Its image gives the flyer its colour.
    Platform::Engine::ObjectRef<Platform::Ui::Image> ProgressFill;
    // Icons() reports its result in this tray's child order, so reordering the children changes
    // which icon an index refers to.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> WantedItemTray;
    Platform::Engine::ObjectRef<Platform::Ui::Image> BackgroundImage;
    // The background's gradient, switched off when the chain has its own picture.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> BackgroundGradient;
    Platform::Engine::ObjectRef<Platform::Ui::Button> RewardButton;

    // Registers the card in the proxy: from here on it is the controller's target.
    void Setup(std::shared_ptr<Gameplay::Characters::CharacterAggregate> characterAggregate,
               std::shared_ptr<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate> dailyTaskAggregate,
               std::shared_ptr<Quillmoor::UI::SpriteCatalog> dailyTaskBackgroundSpriteCatalog,
               std::shared_ptr<DailyTaskViewProxy> dailyTaskViewProxy,
               std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
               std::shared_ptr<Platform::Di::SignalBus> signalBus,
               std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate,
               std::shared_ptr<Quillmoor::UI::UIController> uiController,
               std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
               std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
               std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
               std::shared_ptr<PlayerLevel::IPlayerLevelFlowController> playerLevelFlowController,
               std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager);
    using InjectMethod = Platform::Di::InjectMethod<
        &DailyTaskPresenter::Setup, Platform::Di::Optional<Gameplay::Characters::CharacterAggregate>,
        Gameplay::Tasks::DailyTasks::IDailyTaskAggregate,
        Platform::Di::Optional<Platform::Di::Id<"DailyTaskBGSpriteCatalog", Quillmoor::UI::SpriteCatalog>>,
        DailyTaskViewProxy, Items::IItemSettingsAggregate, Platform::Di::SignalBus,
        Gameplay::Tasks::ITaskSettingsAggregate, Platform::Di::Optional<Quillmoor::UI::UIController>,
        Platform::Di::Optional<Tarnwick::UI::IUIRootController>,
        Platform::Di::Optional<UIBlock::IUIBlockController>,
        Platform::Di::Optional<Tarnwick::Time::ITimeController>,
        Platform::Di::Optional<PlayerLevel::IPlayerLevelFlowController>,
        Platform::Di::Optional<Gameplay::Tasks::ITaskManager>>;

    // False, drawing nothing, when the chain has no current task.
    bool Setup(std::shared_ptr<const Gameplay::Tasks::DailyTasks::IDailyTaskChainModel> model);
    // Takes no arguments, so it can draw only from what the card already holds. The chain has to
    // be stored by the bool Setup first.
    void UpdateVisuals();

    // The ids are passed by value, so a coroutine body has its own copies and the caller's strings
    // may go away while it is suspended. No cancellation token comes in here, although
    // AnimatedVisualUpdate, which takes the same two ids, needs one.
    Platform::Async::Task<> PartTaskCompleted(std::string dailyTaskId, std::string taskId) override;
    // The rewards come by value, as they do in ShowRewardsAndCloseSelf, so they can be moved along
    // and stay valid across suspension points. Unlike PartTaskCompleted, this presentation can be
    // cancelled by the caller.
    Platform::Async::Task<> DailyTaskCompleted(Rewards rewards,
                                               Platform::Async::CancellationToken ct) override;
    // Const, so asking for the position leaves the card itself unchanged.
    [[nodiscard]] Platform::Engine::Vector3 GetTaskUIPosition() const override;
    void OnRewardButtonPressed();
    // "Date/<weekday>/TwoWordAbbreviation" of that local time.
    [[nodiscard]] static std::string WeekdayTerm(const Platform::DateTime& localNow);

    // The wanted-item icons in child order (the tray grows when a task wants more).
    [[nodiscard]] std::vector<Items::UI::ItemIconPresenter*> Icons() const;
    // Returns a reference to the member, not a copy of the pointer. It is empty until a model has
    // been stored, and a later change of model shows through it; copy the shared_ptr to keep one
    // chain alive across an await.
    [[nodiscard]] const std::shared_ptr<const Gameplay::Tasks::DailyTasks::IDailyTaskChainModel>& Model()
        const {
        return model;
    }
    // The current task's rewards as the tray shows them.
    [[nodiscard]] const Rewards& TrayRewards() const { return trayRewards_; }

private:
    // Takes a plain pointer to const: the tray only reads the task and gets no share in its
    // ownership. The caller keeps the task alive during the call.
    void UpdateRewardTray(const Gameplay::Tasks::TaskData* task);
    // This helper and the next two take the shared_ptr itself, so they can keep a share of the
    // task beyond the call, which UpdateRewardTray cannot do with its plain pointer.
    void UpdateWantedItems(const std::shared_ptr<Gameplay::Tasks::TaskData>& task);
    void UpdateCheckMarks(const std::shared_ptr<Gameplay::Tasks::TaskData>& task);
    void SetupButton(const std::shared_ptr<Gameplay::Tasks::TaskData>& task);
    [[nodiscard]] float CompletedFraction() const;
    // Both ids are taken by value for the same reason as in PartTaskCompleted: a reference could
    // dangle once the coroutine is suspended.
    Platform::Async::Task<> AnimatedVisualUpdate(std::string dailyTaskId, std::string taskId,
                                                 Platform::Async::CancellationToken ct);
    Platform::Async::Task<> FlyTaskNumberToSlider(Platform::Async::CancellationToken ct);
    // Owns its copy of the rewards, so it does not depend on the caller's object while the popup
    // steps run.
    Platform::Async::Task<> ShowRewardsAndCloseSelf(Rewards rewards, Platform::Async::CancellationToken ct);

    // Marked Optional in InjectMethod, so the card can be built without it and the pointer may be
    // empty. A new service needs a parameter in Setup, an entry at the same position in
    // InjectMethod and a field here.
    std::shared_ptr<Gameplay::Characters::CharacterAggregate> characterAggregate;
    // Not marked Optional, like the view proxy, the item settings, the signal bus and the task
    // settings: these five are required for injection.
    std::shared_ptr<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate> dailyTaskAggregate;
    // Optional as well, and looked up by its Id rather than by type alone.
    std::shared_ptr<Quillmoor::UI::SpriteCatalog> dailyTaskBackgroundSpriteCatalog;
    std::shared_ptr<DailyTaskViewProxy> dailyTaskViewProxy;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate;
    // The one pointer here that is not injected; it belongs to the bool Setup. The const element
    // type means the card can read the chain but not change it through this pointer.
    std::shared_ptr<const Gameplay::Tasks::DailyTasks::IDailyTaskChainModel> model;
    std::shared_ptr<Platform::Di::SignalBus> signalBus;
    std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate;
    // From here to taskManager every service is Optional, so each use has to allow for an empty
    // pointer.
    std::shared_ptr<Quillmoor::UI::UIController> uiController;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController;
    std::shared_ptr<PlayerLevel::IPlayerLevelFlowController> playerLevelFlowController;
    // The board's matches and the complete check.
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager;
    // A copy held by the card itself. TrayRewards() returns a reference to it, so that reference
    // is valid only as long as the card and follows later changes.
    Rewards trayRewards_;
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
