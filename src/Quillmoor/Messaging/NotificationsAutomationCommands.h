#pragma once

#include <memory>
#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Platform::Services::Notifications {
class NotificationCenter;
}
namespace Tarnwick::Quillmoor::FirebaseCloudMessaging {
class IFirebaseCloudMessagingController;
}

namespace Tarnwick::Quillmoor::Messaging {

class DefaultSerializer;
class GameNotificationsManager;

// "dump-notifications [FILE]": the device's channels, scheduled and displayed notifications, the
// manager's state, the notifications file read back and the cloud-messaging registration (never the
// token itself). "schedule-notification TITLE BODY SECONDS" queues one as a handler does, due SECONDS
// from now on the device's local clock.
class NotificationsAutomationCommands final : public Platform::Di::IInitializable,
                                              public Platform::IDisposable {
public:
    using Inject =
        Platform::Di::Inject<GameNotificationsManager, Platform::Services::Notifications::NotificationCenter,
                             DefaultSerializer, FirebaseCloudMessaging::IFirebaseCloudMessagingController>;

    static constexpr const char* DumpCommandName = "dump-notifications";
    static constexpr const char* ScheduleCommandName = "schedule-notification";

    NotificationsAutomationCommands(
        std::shared_ptr<GameNotificationsManager> manager,
        std::shared_ptr<Platform::Services::Notifications::NotificationCenter> center,
        std::shared_ptr<DefaultSerializer> serializer,
        std::shared_ptr<FirebaseCloudMessaging::IFirebaseCloudMessagingController> cloudMessaging);
    ~NotificationsAutomationCommands() override;
    NotificationsAutomationCommands(const NotificationsAutomationCommands&) = delete;
    NotificationsAutomationCommands& operator=(const NotificationsAutomationCommands&) = delete;

    void Initialize() override;
    void Dispose() override;
    [[nodiscard]] std::string ToJson() const;

private:
    std::shared_ptr<GameNotificationsManager> manager_;
    std::shared_ptr<Platform::Services::Notifications::NotificationCenter> center_;
    std::shared_ptr<DefaultSerializer> serializer_;
    std::shared_ptr<FirebaseCloudMessaging::IFirebaseCloudMessagingController> cloudMessaging_;
    Platform::Subscription dump_;
    bool scheduleRegistered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Messaging
