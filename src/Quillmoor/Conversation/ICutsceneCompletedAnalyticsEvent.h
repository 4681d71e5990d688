/*
 * Defines the event for a finished cutscene as a read-only interface plus the immutable class that
 * carries the id.
 */
#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::Conversation {

// A conversation or cut-scene ended.
class ICutsceneCompletedAnalyticsEvent {
public:
    virtual ~ICutsceneCompletedAnalyticsEvent() = default;

    [[nodiscard]] virtual const std::string& CutsceneID() const = 0;
};

class CutsceneCompletedAnalyticsEvent final : public ICutsceneCompletedAnalyticsEvent {
public:
    // Taken by value and moved, so the event owns its id and does not depend on the caller's
    // string.
    explicit CutsceneCompletedAnalyticsEvent(std::string cutsceneId) : cutsceneId_(std::move(cutsceneId)) {}

    [[nodiscard]] const std::string& CutsceneID() const override { return cutsceneId_; }

private:
    std::string cutsceneId_;
};

}  // namespace Tarnwick::Quillmoor::Conversation
