/*
 * Defines the event for a started cutscene, split into a read-only interface and an implementation
 * that holds the id.
 */
#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::Conversation {

// A conversation or cut-scene began.
class ICutsceneStartedAnalyticsEvent {
public:
    virtual ~ICutsceneStartedAnalyticsEvent() = default;

    [[nodiscard]] virtual const std::string& CutsceneID() const = 0;
};

class CutsceneStartedAnalyticsEvent final : public ICutsceneStartedAnalyticsEvent {
public:
    // The id is copied or moved in, so it stays valid after the sender's string is gone.
    explicit CutsceneStartedAnalyticsEvent(std::string cutsceneId) : cutsceneId_(std::move(cutsceneId)) {}

    [[nodiscard]] const std::string& CutsceneID() const override { return cutsceneId_; }

private:
    std::string cutsceneId_;
};

}  // namespace Tarnwick::Quillmoor::Conversation
