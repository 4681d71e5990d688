/*
 * Gives feed sources one shared event: derived sources raise it through the protected method, and
 * listeners reach it through the public accessor to learn of news.
 */
#pragma once

#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessageSource.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

// The news event of a feed source.
class TeamsTimelineMessageSourceBase : public ITeamsTimelineMessageSource {
public:
    [[nodiscard]] Platform::Event<>& NewMessagesAvailable() override { return newMessagesAvailable_; }

protected:
    void NotifyNewMessagesAvailable() { newMessagesAvailable_.Invoke(); }

private:
    Platform::Event<> newMessagesAvailable_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
