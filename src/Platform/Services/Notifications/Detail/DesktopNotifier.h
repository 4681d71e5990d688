#pragma once

#include <memory>

#include "Platform/Services/Notifications/NotificationEntry.h"

namespace Platform::Services::Notifications::detail {

// Shows displayed notifications on the desktop through the session bus's notification service
// (org.freedesktop.Notifications), on a worker so the frame never waits for the bus. Without a session
// bus or service it shows nothing and says so once.
class DesktopNotifier {
public:
    DesktopNotifier();
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    void Show(const NotificationEntry& entry);

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Platform::Services::Notifications::detail
