#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The shipments opened for the player: reported as the unlocked achievement "Shipments".
class IShipmentsUnlockedAnalyticsEvent {
public:
    virtual ~IShipmentsUnlockedAnalyticsEvent() = default;

    [[nodiscard]] virtual const char* AchievementId() const = 0;

protected:
    IShipmentsUnlockedAnalyticsEvent() = default;
    IShipmentsUnlockedAnalyticsEvent(const IShipmentsUnlockedAnalyticsEvent&) = default;
    IShipmentsUnlockedAnalyticsEvent& operator=(const IShipmentsUnlockedAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
