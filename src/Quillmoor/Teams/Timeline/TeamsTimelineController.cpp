/*
 * Keeps the team's feed up to date by merging the messages of all sources by time and publishing
 * the list with an unseen flag. Initialize starts a first refresh, then repeats it on a timer and
 * whenever a source reports news; each published list leads to a fresh comparison with the last
 * look stored in the save. Refreshes may overlap, so they are numbered, and one that ends late
 * cannot replace a newer list. The controller has to be owned by a shared_ptr, as both its
 * subscriptions and its coroutines rely on that.
 */
#include "Quillmoor/Teams/Timeline/TeamsTimelineController.h"

#include <algorithm>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Reactive/Observables.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsSave.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineMessageSource.h"
#include "Quillmoor/Teams/Timeline/SetTimelineMessagesSeenDateTimeCommand.h"
#include "Quillmoor/Time/ITimeController.h"

namespace Tarnwick::Quillmoor::Teams::Timeline {

using Platform::Async::Task;
using Tarnwick::Common::Option;

TeamsTimelineController::TeamsTimelineController(
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::vector<std::shared_ptr<ITeamsTimelineMessageSource>> timelineMessageSources,
    std::shared_ptr<ITeamsController> teamsController,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController)
    : gameSaveController_(std::move(gameSaveController)),
      timelineMessageSources_(std::move(timelineMessageSources)),
      teamsController_(std::move(teamsController)),
      timeController_(std::move(timeController)) {}

TeamsTimelineController::~TeamsTimelineController() {
    lifetime_.Cancel();
}

void TeamsTimelineController::Initialize() {
    // With the feature off nothing is subscribed or fetched, so the feed stays as it was
    // constructed.
    if (!teamsController_->IsFeatureEnabled()) {
        return;
    }
    RefreshInBackground();
    // The callbacks hold a weak pointer: a strong one would make the controller own itself through
    // subscriptions_ and never be destroyed.
    const std::weak_ptr<TeamsTimelineController> weak = weak_from_this();
    subscriptions_.push_back(messages_.Subscribe([weak](const MessageList& messages) {
        if (const auto self = weak.lock()) {
            self->UpdateHasUserUnseenMessages(messages);
        }
    }));
    subscriptions_.push_back(Platform::Reactive::Interval(Platform::TimeSpan::FromMinutes(RefreshMinutes))
                                 .Subscribe([weak](const int64_t&) {
                                     if (const auto self = weak.lock()) {
                                         self->RefreshInBackground();
                                     }
                                 }));
    for (const auto& source : timelineMessageSources_) {
        subscriptions_.push_back(source->NewMessagesAvailable().Subscribe([weak] {
            if (const auto self = weak.lock()) {
                self->RefreshInBackground();
            }
        }));
    }
}

void TeamsTimelineController::Dispose() {
    // Cancelling first also stops RefreshInBackground, so no callback can start a new refresh
    // while the subscriptions are cleared.
    lifetime_.Cancel();
    subscriptions_.clear();
}

void TeamsTimelineController::RefreshInBackground() {
    if (!lifetime_.IsCancellationRequested()) {
        Platform::Async::Forget(UpdateTimelineMessages(lifetime_.Token()));
    }
}

Task<ITeamsTimelineController::MessageList> TeamsTimelineController::UpdateTimelineMessages(
    Platform::Async::CancellationToken ct) {
    // The coroutine frame holds only a raw this, so this pointer keeps the controller alive across
    // the waits below.
    const auto self = shared_from_this();
    // Numbered before the first wait, so the numbers follow the order in which refreshes started,
    // not the order in which they end.
    const uint64_t refresh = ++refreshes_;
    const bool inTeam = co_await teamsController_->IsCurrentUserInTeam(ct);
    MessageList messages;
    if (inTeam) {
        messages = co_await GetTimelineMessagesAsync(ct);
    }
    // A refresh that ends after a later one has published would bring back an older feed.
    if (refresh > published_) {
        // With refreshes 1 and 2 under way and 2 ending first, published_ becomes 2; then 1 fails
        // the test, since 1 > 2 is false, and only its own caller gets its list.
        published_ = refresh;
        // Outside a team the old team's feed goes, so its unseen messages cannot keep the badge lit.
        messages_.SetValueAndForceNotify(messages);
    }
    co_return messages;
}

Task<ITeamsTimelineController::MessageList> TeamsTimelineController::GetTimelineMessagesAsync(
    Platform::Async::CancellationToken ct) {
    const auto self = shared_from_this();
    MessageList messages;
    // The sources are asked one after another, so the wait is the sum of theirs, and their order
    // decides ties in the sort below.
    for (const auto& source : timelineMessageSources_) {
        const MessageList found = co_await source->GetTimelineMessages(ct);
        messages.insert(messages.end(), found.begin(), found.end());
    }
    // A stable sort keeps messages with equal times in source order, so they do not swap places
    // between refreshes.
    std::stable_sort(
        messages.begin(), messages.end(),
        [](const TimelineMessagePtr& a, const TimelineMessagePtr& b) { return a->Time() < b->Time(); });
    co_return messages;
}

Option<Platform::DateTime> TeamsTimelineController::MessagesLastSeen() const {
    const auto save = gameSaveController_->GetReadOnlySave();
    // The loop is how the optional sub-save is opened: it returns at the first value, and without
    // a teams save the result is none.
    for (const auto& teams : save->TeamsSave()) {
        return teams->TimelineMessagesLastSeen();
    }
    return {};
}

void TeamsTimelineController::UpdateHasUserUnseenMessages(const MessageList& messages) {
    const Option<Platform::DateTime> lastSeen = MessagesLastSeen();
    if (!lastSeen.HasValue()) {
        // A player who never looked at the feed is not pointed at it.
        hasUserUnseenMessages_.SetValue(false);
        return;
    }
    bool unseen = false;
    for (const Platform::DateTime& seen : lastSeen) {
        for (const auto& message : messages) {
            // Strictly later counts as unseen: with a last look at 12:00:00, a message of 12:00:00
            // is seen and one of 12:00:01 is not.
            unseen = unseen || message->Time() > seen;
        }
    }
    hasUserUnseenMessages_.SetValue(unseen);
}

void TeamsTimelineController::NotifyTimelineMessagesSeen() {
    SetTimelineMessagesSeenDateTimeCommand seen(Option<Platform::DateTime>(timeController_->CurrentUtc()));
    // The time is saved before the flag is cleared, so a later refresh compares against this look.
    gameSaveController_->ModifySave(seen, true);
    // Set by hand, because the flag is otherwise recomputed only when a message list is published,
    // which a look does not do.
    hasUserUnseenMessages_.SetValue(false);
}

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
