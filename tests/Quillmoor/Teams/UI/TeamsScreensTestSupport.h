#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/Teams/ITeamMemberProfile.h"
#include "Quillmoor/Teams/ITeamNameValidator.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsCreateController.h"
#include "Quillmoor/Teams/ITeamsEditController.h"
#include "Quillmoor/Teams/ITeamsManagementController.h"
#include "Quillmoor/Teams/ITeamsSearchController.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/UI/TeamsInformationUIResultState.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Teams::Testing {

using TeamPtr = std::shared_ptr<Team>;

// The teams controller as the screens see it: tags, level choices, a create that answers `createError`,
// searches that answer `recommended` / `found` (or wait while `holdSearches`), an information popup
// that really shows and then plays the choice as the controller would (join: member or candidate, leave),
// and a member list that answers `members` (or waits while `holdMembers`) with the acts on members noted.
class FakeTeamsScreensController final : public ITeamsController,
                                         public ITeamsCreateController,
                                         public ITeamsEditController,
                                         public ITeamsManagementController,
                                         public ITeamsSearchController,
                                         public std::enable_shared_from_this<FakeTeamsScreensController> {
public:
    using TagList = TeamsTagList;

    explicit FakeTeamsScreensController(std::shared_ptr<Tarnwick::UI::IUIRootController> screens)
        : screens_(std::move(screens)) {}

    // ITeamsController
    [[nodiscard]] Platform::Event<TeamOption, TeamsMembershipStatus>& TeamsStateUpdated() override {
        return stateUpdated;
    }
    [[nodiscard]] Platform::Event<TeamPtr>& CurrentUserJoinedTeam() override { return joined; }
    [[nodiscard]] Platform::Event<TeamPtr>& CurrentUserLeftTeam() override { return left; }
    [[nodiscard]] bool IsFeatureEnabled() const override { return true; }
    [[nodiscard]] bool IsFeatureUnlocked() const override { return true; }
    [[nodiscard]] Platform::Async::Task<TeamOption> UpdateCurrentTeam(
        Platform::Async::CancellationToken) override {
        ++fetches;
        lastFetchFailed_ = failingFetches > 0;
        if (lastFetchFailed_) {
            --failingFetches;
            return Platform::Async::Task<TeamOption>::FromResult(TeamOption());
        }
        return Platform::Async::Task<TeamOption>::FromResult(current);
    }
    [[nodiscard]] Platform::Async::Task<TeamOption> GetCurrentTeamCached(
        Platform::Async::CancellationToken) override {
        return Platform::Async::Task<TeamOption>::FromResult(current);
    }
    [[nodiscard]] Platform::Async::Task<bool> IsCurrentUserInTeam(
        Platform::Async::CancellationToken) override {
        return Platform::Async::Task<bool>::FromResult(current.HasValue());
    }
    [[nodiscard]] bool HasCurrentTeamUpdateFailed() const override { return lastFetchFailed_; }
    [[nodiscard]] Platform::Async::Task<> ShowTeamsInformationUI(
        TeamPtr team, Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<> ShowTeamsEditTeamInformationUI(
        Platform::Async::CancellationToken) override {
        ++editScreens;
        return Platform::Async::Task<>::CompletedTask();
    }

    // ITeamsTagsSelectionController
    [[nodiscard]] TagList GetAvailableTeamsTags() const override { return tags; }
    [[nodiscard]] TagList GetFeaturedTeamsTags() const override;
    [[nodiscard]] Platform::Async::Task<Tarnwick::Common::Option<TagList>> ShowTagsPicker(
        TagList selectedTags, int32_t maxAmount, Platform::Async::CancellationToken ct) override;

    // ITeamsInformationController
    [[nodiscard]] Platform::Async::Task<Tarnwick::Common::Option<std::string>> ShowLogoPicker(
        Tarnwick::Common::Option<std::string>, Platform::Async::CancellationToken) override {
        return Platform::Async::Task<Tarnwick::Common::Option<std::string>>::FromResult(pickedLogo);
    }
    [[nodiscard]] int32_t GetMaxTagsAmount() const override { return maxTags; }
    [[nodiscard]] std::vector<int32_t> GetEligiblePlayerLevelLimits() const override { return levels; }

    // ITeamsCreateController
    [[nodiscard]] Platform::Async::Task<Tarnwick::Common::Option<TeamsCreateError>> CreateTeam(
        TeamsInformation information, Platform::Async::CancellationToken) override;
    void TryShowCreateTeamTutorial() override { ++createTutorials; }
    [[nodiscard]] int32_t GetTeamsCreationCost() const override { return 100; }

    // ITeamsEditController
    [[nodiscard]] Platform::Async::Task<Tarnwick::Common::Option<TeamsEditError>> EditTeamInformation(
        TeamPtr team, TeamsInformation information, Platform::Async::CancellationToken) override {
        edits.push_back(team->GroupID() + " " + information.Name());
        auto answer = editErrors.empty() ? Tarnwick::Common::Option<TeamsEditError>() : editErrors.front();
        if (!editErrors.empty()) {
            editErrors.erase(editErrors.begin());
        }
        return Platform::Async::Task<Tarnwick::Common::Option<TeamsEditError>>::FromResult(answer);
    }
    [[nodiscard]] int32_t GetEditTeamNameGemCost() const override { return 50; }
    [[nodiscard]] bool HasEnoughGemsToEditTeamName() const override { return enoughGems; }

    // ITeamsSearchController
    [[nodiscard]] Platform::Async::Task<TeamList> SearchRecommendedTeams(
        Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<TeamList> SearchTeamsWithSearchParameters(
        TeamsSearchParameters parameters, Platform::Async::CancellationToken ct) override;
    [[nodiscard]] int32_t CurrentRecommendedTeamsOffset() const override { return offset; }
    [[nodiscard]] int32_t SearchTagsMaxCount() const override { return searchTags; }

    // ITeamsManagementController
    [[nodiscard]] Platform::Async::Task<std::vector<MemberProfilePtr>> GetTeamMembersAsync(
        TeamPtr team, Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<> AcceptJoinRequest(MemberProfilePtr member,
                                                            Platform::Async::CancellationToken) override {
        memberActions.push_back("accept " + member->UserID());
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] Platform::Async::Task<> KickMemberOrRejectJoinRequest(
        MemberProfilePtr member, Platform::Async::CancellationToken) override {
        memberActions.push_back("kick " + member->UserID());
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] Platform::Async::Task<> PromoteTeamMember(MemberProfilePtr member,
                                                            Platform::Async::CancellationToken) override {
        memberActions.push_back("promote " + member->UserID());
        return Platform::Async::Task<>::CompletedTask();
    }

    // Answers the oldest held search with `teams`.
    void ReleaseSearch(TeamList teams);
    // Answers the oldest held member fetch with `answer`.
    void ReleaseMembers(std::vector<MemberProfilePtr> answer);
    [[nodiscard]] int HeldMemberFetches() const { return static_cast<int>(heldMembers_.size()); }

    TagList tags;
    int32_t maxTags = 3;
    int32_t searchTags = 3;
    std::vector<int32_t> levels{12, 15, 20};
    int32_t playerLevel = 12;
    Tarnwick::Common::Option<std::string> pickedLogo;
    Tarnwick::Common::Option<TeamsCreateError> createError;
    std::vector<std::string> created;
    int createTutorials = 0;
    int editScreens = 0;
    bool enoughGems = true;
    // What each edit answers, in turn; none once used up.
    std::vector<Tarnwick::Common::Option<TeamsEditError>> editErrors;
    std::vector<std::string> edits;
    int32_t offset = 0;
    TeamList recommended;
    TeamList found;
    bool holdSearches = false;
    // "recommended 0", "search 'fox' closed=0 full=0 tags=3", ...
    std::vector<std::string> searches;
    TeamOption current;
    // Refreshes of the current team asked for; the next `failingFetches` of them answer none, as a fetch
    // that could not reach the server.
    int fetches = 0;
    int failingFetches = 0;
    std::vector<TeamsInformationUIResultState> popupResults;
    std::vector<MemberProfilePtr> members;
    bool holdMembers = false;
    int memberFetches = 0;
    // "accept U2", "kick U3", "promote U3", in order.
    std::vector<std::string> memberActions;
    Platform::Event<TeamOption, TeamsMembershipStatus> stateUpdated;
    Platform::Event<TeamPtr> joined;
    Platform::Event<TeamPtr> left;

private:
    Platform::Async::Task<TeamList> Answer(TeamList teams, Platform::Async::CancellationToken ct);

    std::shared_ptr<Tarnwick::UI::IUIRootController> screens_;
    bool lastFetchFailed_ = false;
    std::deque<Platform::Async::TaskCompletionSource<TeamList>> held_;
    std::deque<Platform::Async::TaskCompletionSource<std::vector<MemberProfilePtr>>> heldMembers_;
};

// A member as the member list gets them: id, state and town name (none when empty).
class FakeMemberProfile final : public ITeamMemberProfile {
public:
    FakeMemberProfile(std::string userId, TeamMemberState state, std::string townName)
        : userId_(std::move(userId)), state_(state), townName_(std::move(townName)) {}

    [[nodiscard]] const std::string& UserID() const override { return userId_; }
    [[nodiscard]] TeamMemberState State() const override { return state_; }
    [[nodiscard]] int32_t Level() const override { return 12; }
    [[nodiscard]] Tarnwick::Common::Option<std::string> TownName() const override {
        return townName_.empty() ? Tarnwick::Common::Option<std::string>() : townName_;
    }
    [[nodiscard]] Tarnwick::Common::Option<std::string> AvatarName() const override { return {}; }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> VIPExpiryTime() const override { return {}; }

private:
    std::string userId_;
    TeamMemberState state_;
    std::string townName_;
};

// A member named after their id ("U2" lives in "Town U2").
ITeamsManagementController::MemberProfilePtr Member(const std::string& userId, TeamMemberState state);

// Names of letters and spaces, at least three characters.
class FakeNameRules final : public ITeamNameValidator {
public:
    [[nodiscard]] Tarnwick::Common::Option<TeamNameValidationError> Validate(
        std::string_view name) const override;
};

// A team of the search: `memberCount` of 30 from level `minLevel`, with `tags`.
TeamPtr SearchTeam(const std::string& groupId, const std::string& name, bool isOpen = true,
                   int32_t minLevel = 1, int32_t memberCount = 1,
                   TeamsMembershipStatus status = TeamsMembershipStatus::None, TeamsTagList tags = {});

// The real screen framework with the teams templates and a fake controller with four tags: Casual and
// Friendly featured, Chatty and Helpful not.
class TeamsScreensFixture : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] static bool Active(const std::string& path);
    // Runs until the object is on screen, then taps it.
    void TapWhenShown(const std::string& path, int maxFrames = 200);
    // Game-time frames of 100 ms until `ms` have passed.
    void Wait(int ms);

    std::shared_ptr<FakeTeamsScreensController> teams;
    std::shared_ptr<FakeNameRules> rules = std::make_shared<FakeNameRules>();
    std::shared_ptr<const ITeamsTagConfig> casual, friendly, chatty, helpful;
};

}  // namespace Tarnwick::Quillmoor::Teams::Testing
