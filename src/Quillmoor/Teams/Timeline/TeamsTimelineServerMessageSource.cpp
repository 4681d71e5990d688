/*
 * Fetches the team feed from the service and converts it into a bounded list of recent messages.
 * The order is fixed: collect the user ids, load their profiles, let the factories convert each
 * entry, then filter by age and count. The profiles must come first because some factories read
 * only the cache.
 */
#include "Quillmoor/Teams/Timeline/TeamsTimelineServerMessageSource.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/PlayerProfile/IPlayerProfilesController.h"
#include "Quillmoor/Teams/ITeamsService.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessageFactory.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

namespace {

// Unix seconds of 0001-01-01 and of the last second of 9999: a time outside cannot be a date.
constexpr int64_t EarliestSeconds = -62135596800;
// Both bounds are themselves accepted.
constexpr int64_t LatestSeconds = 253402300799;

}  // namespace

TeamsTimelineServerMessageSource::TeamsTimelineServerMessageSource(
    std::shared_ptr<ITeamsService> teamsService,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
    std::shared_ptr<ITeamsTimelineMessageFactory> timelineMessageFactory,
    std::shared_ptr<PlayerProfile::IPlayerProfilesController> playerProfilesController)
    : teamsService_(std::move(teamsService)),
      timeController_(std::move(timeController)),
      timelineMessageFactory_(std::move(timelineMessageFactory)),
      playerProfilesController_(std::move(playerProfilesController)) {}

Platform::Async::Task<std::vector<TimelineMessagePtr>> TeamsTimelineServerMessageSource::GetTimelineMessages(
    Platform::Async::CancellationToken ct) {
    // Held by the frame, which may outlive the context that owns this source.
    const auto service = teamsService_;
    const auto clock = timeController_;
    const auto factory = timelineMessageFactory_;
    const auto profiles = playerProfilesController_;
    auto [result, error] = co_await service->GetTimelineMessages(ct);
    std::vector<TimelineMessagePtr> messages;
    // A failed request ends in an empty list rather than a failed task, so the caller cannot tell
    // it from an empty feed except by the log.
    if (!result.HasValue()) {
        for (const auto& failure : error) {
            TWDebug::LogWarning("Couldn't retrieve teams timeline from server: " + failure.Message);
        }
        co_return messages;
    }
    const GetTeamTimelineResult timeline = result.GetOrElse(GetTeamTimelineResult());
    std::vector<std::string> userIds;
    for (const auto& serviceMessage : timeline.Messages()) {
        for (const auto& context : serviceMessage.Context()) {
            for (const std::string& userId : context.UserId()) {
                // Keeps each id once, in order of first appearance: A, B, A becomes A, B. One
                // player often appears in several entries and needs only one lookup.
                if (std::find(userIds.begin(), userIds.end(), userId) == userIds.end()) {
                    userIds.push_back(userId);
                }
            }
        }
    }
    // Fills the profile cache that the factories read.
    if (!userIds.empty()) {
        // Must finish before the conversion below; otherwise factories that need a profile would
        // find none and their messages would be lost.
        co_await profiles->GetPlayerProfilesAsync(std::move(userIds), ct);
    }
    std::vector<TimelineMessagePtr> converted;
    for (const auto& serviceMessage : timeline.Messages()) {
        // Tested on the raw seconds, before a factory turns them into a date through Time(). One
        // bad entry is skipped and the rest of the feed survives.
        if (serviceMessage.time < EarliestSeconds || serviceMessage.time > LatestSeconds) {
            TWDebug::LogWarning("A timeline message with a time no date can hold was dropped: " +
                                serviceMessage.messageKey + " at " + std::to_string(serviceMessage.time));
            continue;
        }
        // The option acts as a range of zero or one message, so an entry that no factory could
        // convert adds nothing.
        for (const TimelineMessagePtr& message : factory->Create(serviceMessage)) {
            converted.push_back(message);
        }
    }
    // With 50 converted messages of which the first 5 are too old, those 5 are passed over, the
    // next 40 are kept and the last 5 are never looked at. A message exactly 14 days old is
    // already too old, as the comparison is strict.
    for (const TimelineMessagePtr& message : converted) {
        if (static_cast<int>(messages.size()) >= MaxMessages) {
            break;
        }
        // Older messages are skipped and do not count towards the limit.
        if (message->Time() > clock->CurrentUtc() - Platform::TimeSpan::FromDays(MaxAgeDays)) {
            messages.push_back(message);
        }
    }
    co_return messages;
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
