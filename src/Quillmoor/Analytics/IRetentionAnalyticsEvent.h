#pragma once

namespace Tarnwick::Quillmoor {

// The player came back this many days after the first session.
class IRetentionAnalyticsEvent {
public:
    virtual ~IRetentionAnalyticsEvent() = default;
    [[nodiscard]] virtual int Day() const = 0;
};

}  // namespace Tarnwick::Quillmoor
