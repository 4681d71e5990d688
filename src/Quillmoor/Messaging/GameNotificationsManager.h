/*
 * Declares the manager that tracks pending notifications for the game and passes them on to the
 * platform. Initialize subscribes to the platform and enters the foreground; after that
 * OnForegrounding and OnBackground alternate, with Tick called in between to expire overdue
 * entries. These calls share one list and the foreground flag, and the operating mode, fixed at
 * construction, steers them. Dispose ends the subscription.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Messaging/GameNotificationsManagerOperatingMode.h"
#include "Quillmoor/Messaging/IGameNotificationsManager.h"
#include "Quillmoor/Messaging/IGameNotificationsPlatform.h"
#include "Quillmoor/Messaging/IPendingNotificationsSerializer.h"

namespace Tarnwick::Quillmoor::Messaging {

// The notifications queue over one platform. "Now" is the device's local clock throughout: delivery
// times are local wall-clock times. Main thread only.
class GameNotificationsManager final : public IGameNotificationsManager {
public:
    using Interfaces = Platform::Di::Interfaces<IGameNotificationsManager>;
    using Inject = Platform::Di::Inject<IGameNotificationsPlatform, IPendingNotificationsSerializer,
                                        GameNotificationsManagerOperatingMode>;

    // Notifications due sooner than this when the game goes to the background are dropped.
    static const Platform::TimeSpan MinimumNotificationTime;

    // Takes its parameters in the order of the Inject list; the mode comes as a pointer and may be
    // null.
    GameNotificationsManager(std::shared_ptr<IGameNotificationsPlatform> platform,
                             std::shared_ptr<IPendingNotificationsSerializer> serializer,
                             std::shared_ptr<GameNotificationsManagerOperatingMode> mode);
    // For callers that choose the mode directly; the other constructor delegates to it.
    GameNotificationsManager(std::shared_ptr<IGameNotificationsPlatform> platform,
                             std::shared_ptr<IPendingNotificationsSerializer> serializer,
                             GameNotificationsManagerOperatingMode mode);
    ~GameNotificationsManager() override;
    GameNotificationsManager(const GameNotificationsManager&) = delete;
    GameNotificationsManager& operator=(const GameNotificationsManager&) = delete;

    [[nodiscard]] bool AutoBadging() const override { return autoBadging_; }
    // Read in OnBackground, so a change takes effect the next time the game leaves the front, and
    // just if no pending notification has its own badge.
    void SetAutoBadging(bool value) { autoBadging_ = value; }
    // A reference to the live list: scheduling, cancelling, Tick and the change to the background
    // alter it, so don't keep iterators across those calls.
    [[nodiscard]] const std::vector<Pending>& PendingNotifications() const override {
        return pendingNotifications_;
    }
    // Raised in the foreground while the entry is still in the pending list.
    [[nodiscard]] Platform::Event<const Pending&>& LocalNotificationDelivered() override {
        return localNotificationDelivered_;
    }
    // Raised from Tick after the entry has left the pending list.
    [[nodiscard]] Platform::Event<const Pending&>& LocalNotificationExpired() override {
        return localNotificationExpired_;
    }
    [[nodiscard]] bool IsInForeground() const { return inForeground_; }
    [[nodiscard]] GameNotificationsManagerOperatingMode Mode() const { return mode_; }

    void OnForegrounding() override;
    void OnBackground() override;
    Pending ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) override;
    void CancelNotification(int32_t id) override;
    void CancelAllNotifications() override;
    void DismissNotification(int32_t id) override;
    void DismissAllNotifications() override;
    [[nodiscard]] std::shared_ptr<IGameNotification> CreateNotification() override;
    void Tick() override;
    Pending CreateAndScheduleNotification(const std::string& title, const std::string& body,
                                          Platform::DateTime deliveryTime,
                                          Tarnwick::Common::Option<int32_t> badgeNumber, bool reschedule,
                                          const std::string& channelId, const std::string& smallIcon,
                                          const std::string& largeIcon) override;
    void Initialize() override;
    void Dispose() override;

private:
    void OnNotificationReceived(const std::shared_ptr<IGameNotification>& delivered);
    // The next id of this run: the first from the clock reading, each later one the one before plus one.
    int32_t NextId();
    // Tests that the bits of the flag are set: mode 7 has Queue, as 7 & 1 is 1, while mode 3 lacks
    // RescheduleAfterClearing, as 3 & 4 is 0.
    [[nodiscard]] bool Has(GameNotificationsManagerOperatingMode flag) const { return HasFlag(mode_, flag); }

    GameNotificationsManagerOperatingMode mode_;
    // May be null; the methods check it before use.
    std::shared_ptr<IGameNotificationsPlatform> platform_;
    std::shared_ptr<IPendingNotificationsSerializer> serializer_;
    // Starts false so that the first OnForegrounding, called from Initialize, does its work.
    bool inForeground_ = false;
    bool autoBadging_ = true;
    // Insertion order, until automatic badging sorts it by delivery time in OnBackground.
    std::vector<Pending> pendingNotifications_;
    Platform::Event<const Pending&> localNotificationDelivered_;
    Platform::Event<const Pending&> localNotificationExpired_;
    Platform::Subscription notificationReceived_;
    // Empty until the first id is needed. It is not saved, so a new run starts from a fresh clock
    // reading.
    std::optional<int32_t> lastId_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
