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
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/UI/IInfoManager.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// The main screen's tasks button: opens the town view with the task screen, and shows how many tasks can
// be completed and whether some wait to be started.
class TasksButtonPresenter : public Platform::Engine::Component {
public:
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ReadyToCompleteNotification;
    Platform::Engine::ObjectRef<Platform::Ui::Text> ReadyToCompleteCount;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> NotStartedTasksExistNotification;

    // The count follows the board's changes while the button is active.
    void Setup(std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager,
               std::shared_ptr<Board::IItemManager> itemManager = nullptr);
    using InjectMethod = Platform::Di::InjectMethod<&TasksButtonPresenter::Setup,
                                                    Platform::Di::Optional<Quillmoor::UI::IInfoManager>,
                                                    Platform::Di::Optional<Board::IItemManager>>;

    // The badge shows while the count is above 0; its text is the count even at 0.
    void SetReadyToCompleteCount(int32_t count);
    void SetNotStartedTasksNotificationActive(bool on);
    // The button on this object, looked up once.
    [[nodiscard]] Platform::Ui::Button* Button();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleBoardStateChanged();
    void FollowBoard();
    void HandleClick();

    Platform::Engine::ObjectRef<Platform::Ui::Button> button;
    Tarnwick::Common::Option<std::shared_ptr<Quillmoor::UI::IInfoManager>> infoManager;
    std::shared_ptr<Board::IItemManager> itemManager_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> boardChanged_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> clicked_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
