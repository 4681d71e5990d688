#pragma once

namespace Tarnwick::Quillmoor::UI {

// What other features ask of the badges on the meta view: count again after the tasks changed.
class INotificationHandler {
public:
    virtual ~INotificationHandler() = default;

    // Recounts every badge; nothing before the set-up.
    virtual void UpdateNotifications() = 0;

protected:
    INotificationHandler() = default;
    INotificationHandler(const INotificationHandler&) = default;
    INotificationHandler& operator=(const INotificationHandler&) = default;
};

}  // namespace Tarnwick::Quillmoor::UI
