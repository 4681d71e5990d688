/*
 * Pairs the read-only level-up interface that handlers receive with the small immutable class that
 * raisers create. Handlers depend on the interface alone, which is also the type an event is
 * routed by.
 */
#pragma once

#include <cstdint>

namespace Tarnwick::Quillmoor::Analytics {

// The player reached a level.
class IPlayerLevelUpAnalyticsEvent {
public:
    virtual ~IPlayerLevelUpAnalyticsEvent() = default;
    // The level just reached.
    [[nodiscard]] virtual int32_t Level() const = 0;

protected:
    IPlayerLevelUpAnalyticsEvent() = default;
    IPlayerLevelUpAnalyticsEvent(const IPlayerLevelUpAnalyticsEvent&) = default;
    IPlayerLevelUpAnalyticsEvent& operator=(const IPlayerLevelUpAnalyticsEvent&) = default;
};

// The level is fixed at construction, so an event that waits in a queue still reports the level it
// was raised with.
class PlayerLevelUpAnalyticsEvent final : public IPlayerLevelUpAnalyticsEvent {
public:
    explicit PlayerLevelUpAnalyticsEvent(int32_t level) : level_(level) {}
    [[nodiscard]] int32_t Level() const override { return level_; }

private:
    int32_t level_;
};

}  // namespace Tarnwick::Quillmoor::Analytics
