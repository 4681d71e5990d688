/*
 * Declares the device-backed notifications platform and what the container needs to build it.
 * Callers may use it through the general interface or the one typed to AndroidGameNotification,
 * and both lead to the same object and the same center. It holds no queue of its own:
 * notifications go to the center as they are scheduled, and received ones come back through an
 * event.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Messaging/AndroidGameNotification.h"
#include "Quillmoor/Messaging/GameNotificationChannel.h"
#include "Quillmoor/Messaging/IGameNotificationsPlatformOf.h"

namespace Platform::Services::Notifications {
// Declared only, which is enough for the pointers and references here; the source file includes
// the full type.
class NotificationCenter;
struct NotificationEntry;
}  // namespace Platform::Services::Notifications

namespace Tarnwick::Quillmoor::Messaging {

// The shipped platform over the device's notifications facility. It registers its channels once, at
// construction; the permission counts as granted without a prompt, so the prompt events never fire.
class AndroidNotificationsPlatform final : public IGameNotificationsPlatformOf<AndroidGameNotification>,
                                           public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<IGameNotificationsPlatform,
                                                IGameNotificationsPlatformOf<AndroidGameNotification>>;
    using Inject = Platform::Di::Inject<std::vector<GameNotificationChannel>,
                                        Platform::Services::Notifications::NotificationCenter>;

    // The parameters follow the order of the Inject list above. The channels may be null, but a
    // null center throws std::invalid_argument.
    AndroidNotificationsPlatform(
        std::shared_ptr<std::vector<GameNotificationChannel>> channels,
        std::shared_ptr<Platform::Services::Notifications::NotificationCenter> center);
    ~AndroidNotificationsPlatform() override;
    // The received subscription's callback holds this object's address, so a copy could not share
    // it. Deleting the copy also rules out moving.
    AndroidNotificationsPlatform(const AndroidNotificationsPlatform&) = delete;
    AndroidNotificationsPlatform& operator=(const AndroidNotificationsPlatform&) = delete;

    // The first channel's id.
    [[nodiscard]] const std::string& DefaultChannelId() const { return defaultChannelId_; }

    // Raised once for each notification the center reports, until Dispose.
    [[nodiscard]] Platform::Event<const std::shared_ptr<IGameNotification>&>& NotificationReceived()
        override {
        return notificationReceived_;
    }
    [[nodiscard]] Platform::Event<>& PreRegisterForNotification() override { return preRegister_; }
    [[nodiscard]] Platform::Event<bool>& PostRegisterForNotification() override { return postRegister_; }

    // The same object CreatePlatformNotification makes, seen through the general interface.
    [[nodiscard]] std::shared_ptr<IGameNotification> CreateNotification() override;
    [[nodiscard]] std::shared_ptr<AndroidGameNotification> CreatePlatformNotification() override;
    // Throws std::invalid_argument naming "gameNotification" for a null or foreign notification.
    void ScheduleNotification(const std::shared_ptr<IGameNotification>& gameNotification) override;
    // Chosen when the caller already holds the concrete pointer type, which saves the cast; null
    // is refused here too.
    void ScheduleNotification(const std::shared_ptr<AndroidGameNotification>& gameNotification) override;
    void CancelNotification(int32_t id) override;
    void DismissNotification(int32_t id) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
    // Nothing is held back for the switch between foreground and background, so neither hook has
    // work to do.
    void OnForeground() override {}
    void OnBackground() override {}
    [[nodiscard]] Platform::Async::Task<bool> RegisterForNotifications(
        Platform::Async::CancellationToken ct) override;

    void Dispose() override;

private:
    void OnNotificationReceived(const Platform::Services::Notifications::NotificationEntry& entry);

    // Shared ownership keeps the center alive at least as long as this platform.
    std::shared_ptr<Platform::Services::Notifications::NotificationCenter> center_;
    // Empty when there were no channels; new notifications then start with an empty channel.
    std::string defaultChannelId_;
    Platform::Event<const std::shared_ptr<IGameNotification>&> notificationReceived_;
    Platform::Event<> preRegister_;
    Platform::Event<bool> postRegister_;
    // Declared last and so destroyed first, while the event its callback raises still exists. Keep
    // it below notificationReceived_.
    Platform::Subscription received_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
