/*
 * Pairs the name-change interface that handlers read with the concrete event that raisers build
 * around their own copy of the name.
 */
#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::Analytics {

// The player's display name changed.
class IPlayerNameChangedAnalyticsEvent {
public:
    virtual ~IPlayerNameChangedAnalyticsEvent() = default;
    // Returns a reference, which in the class below points into the event itself, so copy the
    // string if it must outlive the event.
    [[nodiscard]] virtual const std::string& NewName() const = 0;

protected:
    IPlayerNameChangedAnalyticsEvent() = default;
    IPlayerNameChangedAnalyticsEvent(const IPlayerNameChangedAnalyticsEvent&) = default;
    IPlayerNameChangedAnalyticsEvent& operator=(const IPlayerNameChangedAnalyticsEvent&) = default;
};

class PlayerNameChangedAnalyticsEvent final : public IPlayerNameChangedAnalyticsEvent {
public:
    explicit PlayerNameChangedAnalyticsEvent(std::string newName) : newName_(std::move(newName)) {}
    [[nodiscard]] const std::string& NewName() const override { return newName_; }

private:
    std::string newName_;
};

}  // namespace Tarnwick::Quillmoor::Analytics
