/*
 * Presents the facility's own notification record through the game's IGameNotification interface.
 * Most getters and setters work directly on that record, so the platform can send it without
 * converting anything. The id, the channel and the scheduled flag are kept beside it, because the
 * platform passes the id and channel to the facility as separate arguments and sets the flag once
 * the send is done.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Platform/Services/Notifications/NotificationRecord.h"
#include "Quillmoor/Messaging/IGameNotification.h"

namespace Tarnwick::Quillmoor::Messaging {

// A notification of the device's notifications facility. The badge lives in the record's number (-1 for
// none); there is no subtitle.
class AndroidGameNotification final : public IGameNotification {
public:
    AndroidGameNotification() = default;
    // Used for delivered notifications, whose id and channel are already known.
    AndroidGameNotification(Platform::Services::Notifications::NotificationRecord notification,
                            Tarnwick::Common::Option<int32_t> id, std::string deliveredChannel);

    // A reference into this object: it must not outlive the notification, and later setter calls
    // show through it.
    [[nodiscard]] const Platform::Services::Notifications::NotificationRecord& InternalNotification() const {
        return notification_;
    }
    [[nodiscard]] const std::string& DeliveredChannel() const { return deliveredChannel_; }
    void SetDeliveredChannel(std::string value) { deliveredChannel_ = std::move(value); }
    // The platform accepted it.
    void OnScheduled() { scheduled_ = true; }

    // None until a caller sets it or the platform stores the id that the facility returned from a
    // send.
    [[nodiscard]] Tarnwick::Common::Option<int32_t> Id() const override { return id_; }
    void SetId(Tarnwick::Common::Option<int32_t> value) override { id_ = value; }
    // A title set to none reads back as an empty string, not as none; the body and both icons
    // behave alike.
    [[nodiscard]] Tarnwick::Common::Option<std::string> Title() const override { return notification_.Title; }
    void SetTitle(Tarnwick::Common::Option<std::string> value) override;
    [[nodiscard]] Tarnwick::Common::Option<std::string> Body() const override { return notification_.Text; }
    void SetBody(Tarnwick::Common::Option<std::string> value) override;
    // Reads as none whatever was set, so a saved notification gets an empty subtitle.
    [[nodiscard]] Tarnwick::Common::Option<std::string> Subtitle() const override { return {}; }
    void SetSubtitle(Tarnwick::Common::Option<std::string> /*value*/) override {}
    // The same field as DeliveredChannel, so a change through either setter shows in both.
    [[nodiscard]] Tarnwick::Common::Option<std::string> Group() const override { return deliveredChannel_; }
    void SetGroup(Tarnwick::Common::Option<std::string> value) override;
    [[nodiscard]] Tarnwick::Common::Option<int32_t> BadgeNumber() const override;
    void SetBadgeNumber(Tarnwick::Common::Option<int32_t> value) override;
    [[nodiscard]] bool ShouldAutoCancel() const override { return notification_.ShouldAutoCancel; }
    void SetShouldAutoCancel(bool value) override { notification_.ShouldAutoCancel = value; }
    // Since the setter refuses none, a time can be replaced but not cleared.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> DeliveryTime() const override {
        return notification_.FireTime;
    }
    // Refuses none with std::invalid_argument naming "value": the facility needs a time.
    void SetDeliveryTime(Tarnwick::Common::Option<Platform::DateTime> value) override;
    // Tells that a send went through once; changing the content or id afterwards does not reset
    // it.
    [[nodiscard]] bool Scheduled() const override { return scheduled_; }
    [[nodiscard]] Tarnwick::Common::Option<std::string> SmallIcon() const override {
        return notification_.SmallIcon;
    }
    void SetSmallIcon(Tarnwick::Common::Option<std::string> value) override;
    [[nodiscard]] Tarnwick::Common::Option<std::string> LargeIcon() const override {
        return notification_.LargeIcon;
    }
    void SetLargeIcon(Tarnwick::Common::Option<std::string> value) override;

private:
    Platform::Services::Notifications::NotificationRecord notification_;
    Tarnwick::Common::Option<int32_t> id_;
    std::string deliveredChannel_;
    bool scheduled_ = false;
};

}  // namespace Tarnwick::Quillmoor::Messaging
