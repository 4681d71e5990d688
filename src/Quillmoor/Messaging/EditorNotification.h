/*
 * Holds the values of one notification in memory and hands them back unchanged. Text values are
 * moved in and returned as copies, and an Option that was not set reads as empty.
 * EditorNotificationsPlatform creates these objects, and GameNotificationsManager fills them in
 * and queues them through IGameNotification. Nothing here checks a value or converts a time.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Messaging/IGameNotification.h"

namespace Tarnwick::Quillmoor::Messaging {

// A plain record of a notification; never marked scheduled.
class EditorNotification final : public IGameNotification {
public:
    // Empty until a caller sets one or the manager's queue assigns one in ScheduleNotification.
    [[nodiscard]] Tarnwick::Common::Option<int32_t> Id() const override { return id_; }
    void SetId(Tarnwick::Common::Option<int32_t> value) override { id_ = value; }
    [[nodiscard]] Tarnwick::Common::Option<std::string> Title() const override { return title_; }
    void SetTitle(Tarnwick::Common::Option<std::string> value) override { title_ = std::move(value); }
    [[nodiscard]] Tarnwick::Common::Option<std::string> Body() const override { return body_; }
    void SetBody(Tarnwick::Common::Option<std::string> value) override { body_ = std::move(value); }
    [[nodiscard]] Tarnwick::Common::Option<std::string> Subtitle() const override { return subtitle_; }
    void SetSubtitle(Tarnwick::Common::Option<std::string> value) override { subtitle_ = std::move(value); }
    [[nodiscard]] Tarnwick::Common::Option<std::string> Group() const override { return group_; }
    void SetGroup(Tarnwick::Common::Option<std::string> value) override { group_ = std::move(value); }
    [[nodiscard]] Tarnwick::Common::Option<int32_t> BadgeNumber() const override { return badgeNumber_; }
    void SetBadgeNumber(Tarnwick::Common::Option<int32_t> value) override { badgeNumber_ = value; }
    [[nodiscard]] bool ShouldAutoCancel() const override { return shouldAutoCancel_; }
    void SetShouldAutoCancel(bool value) override { shouldAutoCancel_ = value; }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> DeliveryTime() const override {
        return deliveryTime_;
    }
    // Stored with the clock kind it came with; the manager converts a UTC time to local when it
    // compares.
    void SetDeliveryTime(Tarnwick::Common::Option<Platform::DateTime> value) override {
        deliveryTime_ = value;
    }
    // The constant false has effects in GameNotificationsManager: OnBackground treats such an
    // entry as not yet accepted, so it drops it when it is due too soon, passes it to the platform
    // otherwise, and leaves it out of the list to save.
    [[nodiscard]] bool Scheduled() const override { return false; }
    [[nodiscard]] Tarnwick::Common::Option<std::string> SmallIcon() const override { return smallIcon_; }
    void SetSmallIcon(Tarnwick::Common::Option<std::string> value) override { smallIcon_ = std::move(value); }
    [[nodiscard]] Tarnwick::Common::Option<std::string> LargeIcon() const override { return largeIcon_; }
    void SetLargeIcon(Tarnwick::Common::Option<std::string> value) override { largeIcon_ = std::move(value); }

private:
    Tarnwick::Common::Option<int32_t> id_;
    Tarnwick::Common::Option<std::string> title_;
    Tarnwick::Common::Option<std::string> body_;
    Tarnwick::Common::Option<std::string> subtitle_;
    Tarnwick::Common::Option<std::string> group_;
    Tarnwick::Common::Option<int32_t> badgeNumber_;
    // Kept for the getter alone; no other member of this class reads it.
    bool shouldAutoCancel_ = false;
    Tarnwick::Common::Option<Platform::DateTime> deliveryTime_;
    Tarnwick::Common::Option<std::string> smallIcon_;
    Tarnwick::Common::Option<std::string> largeIcon_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
