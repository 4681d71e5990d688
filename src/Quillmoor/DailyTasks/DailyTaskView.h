#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonHandler.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Tarnwick::Quillmoor::AndroidBackButton {
class IAndroidBackButtonController;
}
namespace Tarnwick::Quillmoor::Events {
class IEventMetaPresenter;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {
class IDailyTaskAggregate;
}
namespace Tarnwick::Quillmoor::UI {
class ResourceHeaderPresenter;
}
namespace Tarnwick::Time {
class ITimeController;
}

namespace Tarnwick::Quillmoor::DailyTasks {

class DailyTaskPresenter;
class OutOfDailysPresenter;

// The "Events" popup: the daily container (the daily card, or the countdown without a chain) and the
// events container for running events; exactly one of them shows. While up it sets the resource header
// and keeps it in front.
class DailyTaskView : public Platform::Engine::Component,
                      public AndroidBackButton::IAndroidBackButtonHandler {
public:
    static constexpr const char* PopupName = "Events";

    Platform::Engine::ObjectRef<Platform::Engine::Transform> DailyTaskContainer;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> EventsContainer;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> dailyTaskCardTemplate;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> outOfDailtyTasksTemplate;

    void Setup(std::shared_ptr<AndroidBackButton::IAndroidBackButtonController> androidBackButtonController,
               std::shared_ptr<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate> dailyTaskAggregate,
               Platform::Di::Container& container,
               std::shared_ptr<Quillmoor::UI::ResourceHeaderPresenter> resourceHeader,
               std::shared_ptr<Tarnwick::Time::ITimeController> timeController);
    using InjectMethod = Platform::Di::InjectMethod<
        &DailyTaskView::Setup, Platform::Di::Optional<AndroidBackButton::IAndroidBackButtonController>,
        Platform::Di::Optional<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate>, Platform::Di::Container,
        Platform::Di::Optional<Quillmoor::UI::ResourceHeaderPresenter>,
        Platform::Di::Optional<Tarnwick::Time::ITimeController>>;

    void UpdateContainersActivity();
    Platform::Engine::GameObject& AddElementFromTemplate(const Platform::Engine::GameObject& elementTemplate);
    void RegisterEventMetaPresenter(Events::IEventMetaPresenter& presenter);
    void UninstallResource(const Events::IEventMetaPresenter& presenter);
    void HandleAndroidBackButtonPressed() override;

    // The card set up at the last opening; null when that opening showed the countdown.
    [[nodiscard]] DailyTaskPresenter* Card() const { return presenterForActiveModel.Get(); }
    [[nodiscard]] OutOfDailysPresenter* OutOfDailies() const;
    // What the header shows while the popup is up, in order.
    [[nodiscard]] std::vector<std::string> HeaderToDisplay() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateDailyTaskViews();
    void SetPresenterForActiveModel();

    Platform::Engine::ObjectRef<DailyTaskPresenter> presenterForActiveModel;
    std::shared_ptr<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate> dailyTaskAggregate;
    std::shared_ptr<AndroidBackButton::IAndroidBackButtonController> androidBackButtonController;
    Platform::Di::Container* container = nullptr;
    std::shared_ptr<Quillmoor::UI::ResourceHeaderPresenter> resourceHeader;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController;
    std::vector<Events::IEventMetaPresenter*> eventMetaPresenters;
    // Completes when the popup closes: the header stays in front until then.
    Platform::Engine::RuntimeOnly<std::shared_ptr<Platform::Async::TaskCompletionSource<>>> closed_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
