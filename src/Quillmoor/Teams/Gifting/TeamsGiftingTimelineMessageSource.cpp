#include "Quillmoor/Teams/Gifting/TeamsGiftingTimelineMessageSource.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/PlayerProfile/IPlayerProfilesController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingController.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequestTimelineMessage.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Timeline::TimelineMessagePtr;

namespace {

PlayerProfile::PublicProfileOption ProfileOf(
    const PlayerProfile::IPlayerProfilesController::ProfileMap& profiles, const std::string& userId) {
    const auto found = profiles.find(userId);
    return found != profiles.end() ? found->second : PlayerProfile::PublicProfileOption();
}

}  // namespace

TeamsGiftingTimelineMessageSource::TeamsGiftingTimelineMessageSource(
    std::shared_ptr<ITeamsGiftingController> teamsGiftingController,
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
    std::shared_ptr<VisualEffects::IVisualEffectsController> visualEffectsController,
    std::shared_ptr<PlayerProfile::IPlayerProfilesController> playerProfilesController)
    : teamsGiftingController_(std::move(teamsGiftingController)),
      onlinePlayController_(std::move(onlinePlayController)),
      timeController_(std::move(timeController)),
      visualEffectsController_(std::move(visualEffectsController)),
      playerProfilesController_(std::move(playerProfilesController)) {}

TeamsGiftingTimelineMessageSource::~TeamsGiftingTimelineMessageSource() {
    Dispose();
}

void TeamsGiftingTimelineMessageSource::Initialize() {
    invalidatedSubscription_ = teamsGiftingController_->CachedTeamsGiftingStateInvalidated().Subscribe(
        [this] { OnCachedTeamsGiftingStateInvalidated(); });
}

void TeamsGiftingTimelineMessageSource::Dispose() {
    invalidatedSubscription_ = Platform::Subscription();
}

void TeamsGiftingTimelineMessageSource::OnCachedTeamsGiftingStateInvalidated() {
    NotifyNewMessagesAvailable();
}

Task<std::vector<TimelineMessagePtr>> TeamsGiftingTimelineMessageSource::GetTimelineMessages(
    CancellationToken ct) {
    // Held by the frame, which may outlive the context that owns this source.
    const auto gifting = teamsGiftingController_;
    const auto onlinePlay = onlinePlayController_;
    const auto clock = timeController_;
    const auto effects = visualEffectsController_;
    const auto profilesController = playerProfilesController_;
    std::vector<TimelineMessagePtr> messages;
    if (!gifting->IsFeatureEnabled()) {
        co_return messages;
    }
    auto listing = gifting->GetHelpRequestsCached(ct);
    const std::vector<ITeamsGiftingController::RequestPtr> requests = co_await listing;
    if (requests.empty()) {
        co_return messages;
    }
    std::vector<std::string> userIds;
    for (const auto& request : requests) {
        for (const auto& helper : request->Helpers()) {
            userIds.push_back(helper->UserID());
        }
        userIds.push_back(request->Identifier().RequesterUserID);
    }
    auto lookup = profilesController->GetPlayerProfilesAsync(std::move(userIds), ct);
    const PlayerProfile::IPlayerProfilesController::ProfileMap profiles = co_await lookup;
    for (const auto& request : requests) {
        const std::string& requester = request->Identifier().RequesterUserID;
        const Tarnwick::Common::Option<std::string> ownId = onlinePlay->GetPlayerUserID();
        const bool isOwnPlayer =
            ownId.Exists([&requester](const std::string& id) { return id == requester; });
        const auto& helpers = request->Helpers();
        // Without a known id every request reads as someone else's that the player may help.
        const bool canHelp = std::none_of(helpers.begin(), helpers.end(), [&ownId](const auto& helper) {
            return ownId.Exists([&helper](const std::string& id) { return id == helper->UserID(); });
        });
        messages.push_back(std::make_shared<const TeamsGiftingHelpRequestTimelineMessage>(
            request, gifting, clock, effects, ProfileOf(profiles, requester), isOwnPlayer, canHelp));
        if (!isOwnPlayer) {
            continue;
        }
        for (const auto& helper : helpers) {
            messages.push_back(std::make_shared<const TeamsGiftingHelpTimelineMessage>(
                helper->HelpTimeUtc(), ProfileOf(profiles, helper->UserID())));
        }
    }
    co_return messages;
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
