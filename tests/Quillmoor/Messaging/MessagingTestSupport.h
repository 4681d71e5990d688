/*
 * Supplies the doubles that the messaging tests run on: a notification that only stores values, a
 * platform that logs what it is asked as text, and a device clock that moves only when told. Code
 * under test gets a notification from the platform, fills it and hands it back, and the platform
 * copies its title and badge before marking it scheduled. Tests then read the call log for order
 * and the scheduled list for content. The clock is installed globally for as long as its scope
 * object lives.
 */
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/FakeDeviceClock.h"
#include "Quillmoor/Messaging/IGameNotificationsPlatform.h"

namespace Tarnwick::Quillmoor::Messaging::Testing {

using Tarnwick::Common::Option;

// A notification the recording platform marks scheduled when it takes it.
class RecordedNotification final : public IGameNotification {
public:
    [[nodiscard]] Option<int32_t> Id() const override { return id_; }
    void SetId(Option<int32_t> value) override { id_ = value; }
    [[nodiscard]] Option<std::string> Title() const override { return title_; }
    void SetTitle(Option<std::string> value) override { title_ = std::move(value); }
    [[nodiscard]] Option<std::string> Body() const override { return body_; }
    void SetBody(Option<std::string> value) override { body_ = std::move(value); }
    [[nodiscard]] Option<std::string> Subtitle() const override { return subtitle_; }
    void SetSubtitle(Option<std::string> value) override { subtitle_ = std::move(value); }
    [[nodiscard]] Option<std::string> Group() const override { return group_; }
    void SetGroup(Option<std::string> value) override { group_ = std::move(value); }
    [[nodiscard]] Option<int32_t> BadgeNumber() const override { return badge_; }
    void SetBadgeNumber(Option<int32_t> value) override { badge_ = value; }
    [[nodiscard]] bool ShouldAutoCancel() const override { return autoCancel_; }
    void SetShouldAutoCancel(bool value) override { autoCancel_ = value; }
    [[nodiscard]] Option<Platform::DateTime> DeliveryTime() const override { return deliveryTime_; }
    void SetDeliveryTime(Option<Platform::DateTime> value) override { deliveryTime_ = value; }
    [[nodiscard]] bool Scheduled() const override { return scheduled_; }
    // This is not part of the interface, so code holding an IGameNotification can read the flag
    // but not raise it. RecordingPlatform does so once it has taken the notification.
    void MarkScheduled() { scheduled_ = true; }
    [[nodiscard]] Option<std::string> SmallIcon() const override { return smallIcon_; }
    void SetSmallIcon(Option<std::string> value) override { smallIcon_ = std::move(value); }
    [[nodiscard]] Option<std::string> LargeIcon() const override { return largeIcon_; }
    void SetLargeIcon(Option<std::string> value) override { largeIcon_ = std::move(value); }

private:
    Option<int32_t> id_;
    Option<std::string> title_;
    Option<std::string> body_;
    Option<std::string> subtitle_;
    Option<std::string> group_;
    Option<int32_t> badge_;
    bool autoCancel_ = false;
    Option<Platform::DateTime> deliveryTime_;
    bool scheduled_ = false;
    Option<std::string> smallIcon_;
    Option<std::string> largeIcon_;
};

// Records what the manager asks of the device, in order.
class RecordingPlatform final : public IGameNotificationsPlatform {
public:
    // Holds copies taken at the moment of scheduling, so later changes to the notification do not
    // alter what a test sees here. A missing title is stored as an empty string.
    struct Scheduled {
        std::string title;
        Option<int32_t> badge;
    };

    Platform::Event<const std::shared_ptr<IGameNotification>&>& NotificationReceived() override {
        return received;
    }
    Platform::Event<>& PreRegisterForNotification() override { return preRegister; }
    Platform::Event<bool>& PostRegisterForNotification() override { return postRegister; }

    // Makes a new object on each call and adds nothing to the call log, so exact expectations on
    // the log need no entry for creation.
    std::shared_ptr<IGameNotification> CreateNotification() override {
        return std::make_shared<RecordedNotification>();
    }
    void ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) override {
        scheduled.push_back({notification->Title().GetOrElse(""), notification->BadgeNumber()});
        calls.push_back("Schedule " + notification->Title().GetOrElse(""));
        // The cast gives null for any other implementation of the interface; such a notification
        // is still recorded above but does not get marked.
        if (auto own = std::dynamic_pointer_cast<RecordedNotification>(notification)) {
            own->MarkScheduled();
        }
    }
    void CancelNotification(int32_t id) override { calls.push_back("Cancel " + std::to_string(id)); }
    void DismissNotification(int32_t id) override { calls.push_back("Dismiss " + std::to_string(id)); }
    void CancelAllScheduledNotifications() override { calls.push_back("CancelAll"); }
    void DismissAllDisplayedNotifications() override { calls.push_back("DismissAll"); }
    void OnForeground() override { calls.push_back("OnForeground"); }
    void OnBackground() override { calls.push_back("OnBackground"); }
    // Runs to its end before returning: the prompt events fire inside the call, so listeners must
    // be attached beforehand. The failure is looked at after the prompt, so with both fields set a
    // test sees the two events and then a faulted task. The player's answer travels only through
    // the event; the task result is true even when the answer is false.
    Platform::Async::Task<bool> RegisterForNotifications(Platform::Async::CancellationToken) override {
        calls.push_back("Register");
        if (promptAnswer) {
            preRegister.Invoke();
            postRegister.Invoke(*promptAnswer);
        }
        if (registerFailure) {
            return Platform::Async::Task<bool>::FromException(
                std::make_exception_ptr(std::runtime_error(*registerFailure)));
        }
        return Platform::Async::Task<bool>::FromResult(true);
    }

    // Compares whole entries, so an entry with an argument must be given in full: "Schedule later"
    // is counted by that text and not by "Schedule".
    [[nodiscard]] int Count(const std::string& call) const {
        int count = 0;
        for (const auto& made : calls) {
            count += made == call ? 1 : 0;
        }
        return count;
    }

    Platform::Event<const std::shared_ptr<IGameNotification>&> received;
    Platform::Event<> preRegister;
    Platform::Event<bool> postRegister;
    std::vector<Scheduled> scheduled;
    // One entry per logged call, with the argument after a space, so cancelling id 7 gives "Cancel
    // 7". Tests may clear it between steps or add entries of their own to see how the calls
    // interleave.
    std::vector<std::string> calls;
    // Set: the registration shows the prompt and the player answers this.
    std::optional<bool> promptAnswer;
    // When set, the registration task faults with a runtime_error carrying this text.
    std::optional<std::string> registerFailure;
};

// A device clock standing at a fixed local time for one test.
class ScopedDeviceClock {
public:
    // The start is given in UTC and the offset sets how far local time stands from it: with three
    // hours, 09:00 UTC is 12:00 local.
    explicit ScopedDeviceClock(Platform::TimeSpan localOffset = Platform::TimeSpan::Zero())
        : clock_(std::make_shared<Platform::FakeDeviceClock>(
              Platform::DateTime(2026, 6, 1, 9, 0, 0, 0, Platform::DateTimeKind::Utc), localOffset)) {
        Platform::DeviceClock::Set(clock_);
    }
    // Resets the global clock and does not put an earlier one back, so two of these must not
    // overlap: the end of the inner one would also end the outer one's effect.
    ~ScopedDeviceClock() { Platform::DeviceClock::Reset(); }
    // A copy would reset the global clock when it died, while the first object was still in use.
    ScopedDeviceClock(const ScopedDeviceClock&) = delete;
    ScopedDeviceClock& operator=(const ScopedDeviceClock&) = delete;

    // Counts from the current time and not from the start, so after Advance(2) a call with 1 gives
    // a moment three seconds past the start.
    [[nodiscard]] Platform::DateTime LocalIn(double seconds) const {
        return Platform::DateTime::Now().AddSeconds(seconds);
    }
    void Advance(double seconds) { clock_->Advance(Platform::TimeSpan::FromSeconds(seconds)); }

private:
    std::shared_ptr<Platform::FakeDeviceClock> clock_;
};

}  // namespace Tarnwick::Quillmoor::Messaging::Testing
