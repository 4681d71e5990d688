#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonHandler.h"
#include "Quillmoor/UI/INotificationHandler.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Engine {
class Transform;
}
namespace Platform::Ui {
class Text;
}
namespace Tarnwick::Quillmoor::AndroidBackButton {
class IAndroidBackButtonController;
}
namespace Tarnwick::Quillmoor::Localization {
class LocalizationAggregate;
}

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TaskData;
class TimeTaskAggregate;
class TimeTaskController;

// The shipments screen: one card per track under `Content`, every open track given a shipment each time
// the screen opens. Opened by turning its object on; the back button turns it off.
class TimeTaskView : public Platform::Engine::Component, public AndroidBackButton::IAndroidBackButtonHandler {
public:
    Platform::Engine::ObjectRef<Platform::Engine::Transform> Content;
    Platform::Engine::ObjectRef<Platform::Ui::Text> infoText;

    // A context without shipments leaves the screen empty.
    void Setup(Platform::Di::Container& container, std::shared_ptr<TimeTaskAggregate> timedTaskAggregate,
               std::shared_ptr<TimeTaskController> timedTaskController,
               std::shared_ptr<Localization::LocalizationAggregate> localizationAggregate,
               std::shared_ptr<AndroidBackButton::IAndroidBackButtonController> androidBackButtonController,
               std::shared_ptr<Quillmoor::UI::INotificationHandler> notifications,
               std::shared_ptr<Board::IItemManager> itemManager = nullptr);
    using InjectMethod =
        Platform::Di::InjectMethod<&TimeTaskView::Setup, Platform::Di::Container,
                                   Platform::Di::Optional<TimeTaskAggregate>,
                                   Platform::Di::Optional<TimeTaskController>,
                                   Platform::Di::Optional<Localization::LocalizationAggregate>,
                                   Platform::Di::Optional<AndroidBackButton::IAndroidBackButtonController>,
                                   Platform::Di::Optional<Quillmoor::UI::INotificationHandler>,
                                   Platform::Di::Optional<Board::IItemManager>>;

    // Every open track gets its shipment (none drawn for `avoidTaskId`) and every card loads.
    void LoadAndPopulate(const Tarnwick::Common::Option<std::string>& avoidTaskId = {});
    // Stamps the delivery and, only when it was stamped, takes the task's items off the board; then every
    // card looks again at what the board still holds. False when nothing was stamped.
    bool StartDeliver(const std::shared_ptr<TaskData>& task);
    void HandleAndroidBackButtonPressed() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override { quitting = true; }

private:
    void EnsureCards();
    void SetUpTimeTaskCard(const std::string& taskId, int32_t unlockLevel, int index);

    Platform::Di::Container* container_ = nullptr;
    std::shared_ptr<TimeTaskAggregate> timedTaskAggregate;
    std::shared_ptr<TimeTaskController> timedTaskController;
    std::shared_ptr<Localization::LocalizationAggregate> localizationAggregate;
    std::shared_ptr<AndroidBackButton::IAndroidBackButtonController> androidBackButtonController;
    // Counted again when the screen closes.
    std::shared_ptr<Quillmoor::UI::INotificationHandler> notifications_;
    std::shared_ptr<Board::IItemManager> itemManager_;
    bool quitting = false;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
