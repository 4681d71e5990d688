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

class NotificationPresenter;

namespace Platform::Ui {
class Button;
}
namespace Tarnwick::Quillmoor::Teams {
class ITeamsConfig;
class ITeamsController;
class ITeamsFlowController;
class ITeamsNotificationController;
}  // namespace Tarnwick::Quillmoor::Teams

namespace Tarnwick::Quillmoor::UI {

class UnlockLevelIconPresenter;

// The teams button in the social fold-out: a lock with the unlock level until teams open, one dot for the
// most urgent team news, and the teams screens on a click.
class TeamsButtonPresenter : public Platform::Engine::Component {
public:
    enum class NotificationState : int32_t {
        None = 0,
        Timeline = 2,
        EnergyWave = 4,
        Gifting = 8,
    };

    Platform::Engine::ObjectRef<Platform::Ui::Button> TeamsButton;
    Platform::Engine::ObjectRef<::NotificationPresenter> TimelineNotificationPresenter;
    Platform::Engine::ObjectRef<::NotificationPresenter> EnergyWaveNotificationPresenter;
    Platform::Engine::ObjectRef<::NotificationPresenter> GiftingNotificationPresenter;
    Platform::Engine::ObjectRef<UI::UnlockLevelIconPresenter> UnlockLevelIconPresenter;

    void Setup(std::shared_ptr<Teams::ITeamsController> teamsController,
               std::shared_ptr<Teams::ITeamsFlowController> teamsFlowController,
               std::shared_ptr<Teams::ITeamsNotificationController> teamsNotificationController,
               std::shared_ptr<Teams::ITeamsConfig> teamsConfig);
    using InjectMethod =
        Platform::Di::InjectMethod<&TeamsButtonPresenter::Setup,
                                   Platform::Di::Optional<Teams::ITeamsController>,
                                   Platform::Di::Optional<Teams::ITeamsFlowController>,
                                   Platform::Di::Optional<Teams::ITeamsNotificationController>,
                                   Platform::Di::Optional<Teams::ITeamsConfig>>;

    // The lock and the dots for the current state of teams.
    void UpdateVisuals();
    // The most urgent kind of pending news; None without a notification controller.
    [[nodiscard]] NotificationState CurrentNotificationState() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshNotifications();
    void OnClicked();

    Tarnwick::Common::Option<std::shared_ptr<Teams::ITeamsController>> teamsController_;
    Tarnwick::Common::Option<std::shared_ptr<Teams::ITeamsFlowController>> teamsFlowController_;
    Tarnwick::Common::Option<std::shared_ptr<Teams::ITeamsNotificationController>>
        teamsNotificationController_;
    Tarnwick::Common::Option<std::shared_ptr<Teams::ITeamsConfig>> teamsConfig_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> notifications_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> clicked_;
};

}  // namespace Tarnwick::Quillmoor::UI
