/*
 * Sorts feed messages into day groups in one pass, using two parallel vectors in which the same
 * index stands for the same day.
 */
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineGroupDataHelper.h"

#include <utility>

namespace Tarnwick::Quillmoor::Teams::Timeline {

std::vector<TeamsTimelineMessageGroupData> TeamsTimelineGroupDataHelper::ToTeamsTimelineMessageGroupData(
    const std::vector<TimelineMessagePtr>& posts) {
    std::vector<Platform::DateTime> dates;
    std::vector<std::vector<TimelineMessagePtr>> members;
    for (const auto& post : posts) {
        // Null posts are dropped and never open a group.
        if (!post) {
            continue;
        }
        const Platform::DateTime date = post->Time().Date();
        std::size_t index = 0;
        // Searches all days so far, not just the last, so posts from days 2, 1, 2 give two groups:
        // day 2 with two posts, then day 1.
        while (index < dates.size() && dates[index].Ticks() != date.Ticks()) {
            ++index;
        }
        if (index == dates.size()) {
            dates.push_back(date);
            members.emplace_back();
        }
        members[index].push_back(post);
    }
    std::vector<TeamsTimelineMessageGroupData> groups;
    groups.reserve(dates.size());
    for (std::size_t index = 0; index < dates.size(); ++index) {
        groups.emplace_back(dates[index], std::move(members[index]));
    }
    return groups;
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
