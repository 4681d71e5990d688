#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Services/Notifications/NotificationChannel.h"
#include "Platform/Services/Notifications/NotificationEntry.h"
#include "Platform/Services/Notifications/NotificationRecord.h"

namespace Platform::Services::Notifications {

namespace detail {
class DesktopNotifier;
}

// The local-notifications facility: channels, notifications scheduled for a time on the device's local
// clock, and the ones displayed. Scheduled and displayed notifications are kept in one JSON file, so a
// player (or a script) can read what the game left for later; an unreadable file starts empty with a
// warning. Update() displays every scheduled notification that has come due: it raises
// NotificationReceived and, with a desktop notifier, shows it on the desktop too. Main thread only.
class NotificationCenter {
public:
    static constexpr const char* FileName = "local-notifications.json";

    // Keeps its notifications in `file`. Without a notifier nothing reaches the desktop.
    explicit NotificationCenter(std::filesystem::path file,
                                std::shared_ptr<detail::DesktopNotifier> notifier = {});
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // The center of the running application: its file in the persistent data folder, updated once per
    // frame, shown on the desktop when the game has a window. A new data folder gives a new center.
    [[nodiscard]] static std::shared_ptr<NotificationCenter> Shared();

    // Registers the channel, or replaces the one with the same id.
    void RegisterChannel(NotificationChannel channel);
    [[nodiscard]] const std::vector<NotificationChannel>& Channels() const { return channels_; }

    // Schedules the notification with a new id and returns that id.
    int32_t SendNotification(const NotificationRecord& notification, const std::string& channelId);
    // Schedules it under `id`, replacing a scheduled or displayed one with the same id.
    void SendNotificationWithExplicitId(const NotificationRecord& notification, const std::string& channelId,
                                        int32_t id);
    void CancelScheduledNotification(int32_t id);
    void CancelDisplayedNotification(int32_t id);
    void CancelAllScheduledNotifications();
    void CancelAllDisplayedNotifications();

    // Earliest first.
    [[nodiscard]] const std::vector<NotificationEntry>& Scheduled() const { return scheduled_; }
    // In the order they were displayed.
    [[nodiscard]] const std::vector<NotificationEntry>& Displayed() const { return displayed_; }
    [[nodiscard]] const std::filesystem::path& File() const { return file_; }

    // Raised when a scheduled notification is displayed.
    [[nodiscard]] Event<const NotificationEntry&>& NotificationReceived() { return notificationReceived_; }

    // Displays what has come due on the device's local clock.
    void Update();

private:
    void Load();
    void Save() const;
    void Schedule(NotificationEntry entry);

    std::filesystem::path file_;
    std::shared_ptr<detail::DesktopNotifier> notifier_;
    std::vector<NotificationChannel> channels_;
    std::vector<NotificationEntry> scheduled_;
    std::vector<NotificationEntry> displayed_;
    int32_t nextId_ = 1;
    Event<const NotificationEntry&> notificationReceived_;
    Subscription frameHook_;
};

}  // namespace Platform::Services::Notifications
