#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorial.h"

class NotificationWithCountPresenter;

namespace Platform::Di {
class SignalBus;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::DailyTasks {
class IDailyTaskController;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {
class DailyTaskConfig;
class IDailyTaskAggregate;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks

namespace Tarnwick::Quillmoor::UI {

class UIController;

// The events button: locked until the daily tasks open, the counts of claimable daily and event tasks,
// a marker of new content when the daily tasks open, and the "Events" popup.
class EventButtonPresenter : public Platform::Engine::Component {
public:
    // Daily tasks open at this level when the configuration does not say.
    static constexpr int32_t DefaultUnlockLevel = 13;
    static constexpr const char* EventsPopupName = "Events";

    Platform::Engine::ObjectRef<Platform::Ui::Button> Button;
    Platform::Engine::ObjectRef<NotificationWithCountPresenter> DailyTaskNotificationCountPresenter;
    Platform::Engine::ObjectRef<NotificationWithCountPresenter> EventNotificationCountPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Text> UnlockLevelText;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> LockedSceneObject;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> NewThingsNotificationObject;

    void Setup(std::shared_ptr<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate> dailyTaskAggregate,
               std::shared_ptr<Platform::Di::SignalBus> signalBus, std::shared_ptr<UIController> uiController,
               std::shared_ptr<Gameplay::Tasks::DailyTasks::DailyTaskConfig> dailyTaskConfig,
               std::shared_ptr<DailyTasks::IDailyTaskController> dailyTaskController,
               std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial = nullptr);
    using InjectMethod =
        Platform::Di::InjectMethod<&EventButtonPresenter::Setup,
                                   Platform::Di::Optional<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate>,
                                   Platform::Di::Optional<Platform::Di::SignalBus>,
                                   Platform::Di::Optional<UIController>,
                                   Platform::Di::Optional<Gameplay::Tasks::DailyTasks::DailyTaskConfig>,
                                   Platform::Di::Optional<DailyTasks::IDailyTaskController>,
                                   Platform::Di::Optional<Gameplay::PromptTutorial::ITutorial>>;

    // Hidden, or shown locked or unlocked by the daily tasks; only an unlocked button opens "Events".
    void UpdateVisuals(bool isVisible);
    // The level the label shows.
    [[nodiscard]] int32_t UnlockLevel() const;

protected:
    void OnDestroy() override;

private:
    struct Subscriptions {
        Platform::Subscription levelUp;
        Platform::Subscription dailyCount;
        Platform::Subscription eventCount;
    };

    void PostSetup();
    void OnPlayerLevelUp();
    void OnClicked();

    Tarnwick::Common::Option<std::shared_ptr<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate>>
        dailyTaskAggregate_;
    Tarnwick::Common::Option<std::shared_ptr<Platform::Di::SignalBus>> signalBus_;
    Tarnwick::Common::Option<std::shared_ptr<UIController>> uiController_;
    Tarnwick::Common::Option<std::shared_ptr<Gameplay::Tasks::DailyTasks::DailyTaskConfig>> dailyTaskConfig_;
    Tarnwick::Common::Option<std::shared_ptr<DailyTasks::IDailyTaskController>> dailyTaskController_;
    // The button stays hidden while the first-time tutorial runs.
    std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial_;
    Platform::Engine::RuntimeOnly<Subscriptions> subscriptions_;
};

}  // namespace Tarnwick::Quillmoor::UI
