/*
 * Supplies the fake teams controller, the sample members and teams, and the fixture that the team
 * screen tests run on. Tests set the fake's public fields; the screens call its methods, which
 * note the call and answer from those fields. A held search or member fetch waits in a queue until
 * the test releases it or its token is cancelled. Popups are really shown, and the player's choice
 * is then turned into a new current team and events. SetUp runs the base fixture first, because
 * the fake is built on its screen controller.
 */
#include "Quillmoor/Teams/UI/TeamsScreensTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/Teams/TeamsTagsBitmaskHelper.h"
#include "Quillmoor/Teams/TeamsTestSupport.h"
#include "Quillmoor/Teams/UI/TeamsInformationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectorUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsUITemplates.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Teams::Testing {

// FakeTeamsScreensController

TeamsTagList FakeTeamsScreensController::GetFeaturedTeamsTags() const {
    // Keeps the order of tags: with the fixture's four, Casual comes before Friendly.
    TeamsTagList featured;
    for (const auto& tag : tags) {
        if (tag->IsFeatured()) {
            featured.push_back(tag);
        }
    }
    return featured;
}

Platform::Async::Task<Tarnwick::Common::Option<TeamsTagList>> FakeTeamsScreensController::ShowTagsPicker(
    TagList selectedTags, int32_t maxAmount, Platform::Async::CancellationToken ct) {
    // Keeps the fake alive while the coroutine waits for the popup. It requires that the fake is
    // owned by a shared_ptr, as the fixture does.
    const auto self = shared_from_this();
    auto handle = std::make_shared<TeamsTagsSelectorUIHandle>(tags, std::move(selectedTags), maxAmount);
    screens_->ShowUI<TeamsTagsSelectorUIRoot>(handle, ct, {}, true);
    auto result = handle->OnResult();
    // The coroutine rests here until the picker delivers its result, so the test has to play the
    // picker before the caller continues.
    const TeamsTagsSelectorUIResult picked = co_await result;
    co_return picked.SelectedTags();
}

Platform::Async::Task<> FakeTeamsScreensController::ShowTeamsInformationUI(
    TeamPtr team, Platform::Async::CancellationToken ct) {
    const auto self = shared_from_this();
    auto handle = std::make_shared<TeamsInformationUIHandle>(team, self, playerLevel);
    screens_->ShowUI<TeamsInformationUIRoot>(handle, ct, {}, true);
    auto result = handle->OnResult();
    const TeamsInformationUIResult chosen = co_await result;
    // Noted for each outcome, including those that change no membership below.
    popupResults.push_back(chosen.ResultState());
    using State = TeamsInformationUIResultState;
    if (chosen.ResultState() == State::JoinTeam || chosen.ResultState() == State::JoinRequested) {
        // A copy takes the new status, so the team object the caller passed in keeps its own.
        auto joinedTeam = std::make_shared<Team>(*team);
        // An open team takes the player in at once; a closed one makes them a candidate, whichever
        // of the two join results the popup gave.
        const auto status = team->IsOpen() ? TeamsMembershipStatus::Member : TeamsMembershipStatus::Candidate;
        joinedTeam->SetMembershipStatus(status);
        // Stored before the events fire, so that listeners asking for the current team see the new
        // one.
        current = TeamOption(joinedTeam);
        joined.Invoke(joinedTeam);
        stateUpdated.Invoke(current, status);
    } else if (chosen.ResultState() == State::LeaveTeam || chosen.ResultState() == State::RequestCancelled) {
        // Withdrawing a request follows the same path as leaving: the left event carries the copy
        // with status None, and the state event carries no team.
        auto leftTeam = std::make_shared<Team>(*team);
        leftTeam->SetMembershipStatus(TeamsMembershipStatus::None);
        current = {};
        left.Invoke(leftTeam);
        stateUpdated.Invoke(current, TeamsMembershipStatus::None);
    }
}

Platform::Async::Task<Tarnwick::Common::Option<TeamsCreateError>> FakeTeamsScreensController::CreateTeam(
    TeamsInformation information, Platform::Async::CancellationToken) {
    // The name is noted even when createError makes the answer a failure. The current team is not
    // touched, so a test that needs the new team sets it itself.
    created.push_back(information.Name());
    return Platform::Async::Task<Tarnwick::Common::Option<TeamsCreateError>>::FromResult(createError);
}

Platform::Async::Task<ITeamsSearchController::TeamList> FakeTeamsScreensController::SearchRecommendedTeams(
    Platform::Async::CancellationToken ct) {
    // Written down before answering, so searches that are held or cancelled are listed too.
    searches.push_back("recommended " + std::to_string(offset));
    return Answer(recommended, std::move(ct));
}

Platform::Async::Task<ITeamsSearchController::TeamList>
FakeTeamsScreensController::SearchTeamsWithSearchParameters(TeamsSearchParameters parameters,
                                                            Platform::Async::CancellationToken ct) {
    searches.push_back(
        "search '" + parameters.Term() + "' closed=" + std::to_string(parameters.IncludeClosedTeams()) +
        " full=" + std::to_string(parameters.IncludeFullTeams()) +
        " tags=" + std::to_string(TeamsTagsBitmaskHelper::CreateTagsBitmask(parameters.Tags())));
    return Answer(found, std::move(ct));
}

Platform::Async::Task<ITeamsSearchController::TeamList> FakeTeamsScreensController::Answer(
    TeamList teams, Platform::Async::CancellationToken ct) {
    if (!holdSearches) {
        co_return teams;
    }
    Platform::Async::TaskCompletionSource<TeamList> held;
    // The queue, the cancel callback and this function hold copies that stand for the same pending
    // answer. Cancelling does not remove the queue entry: with two held searches and the first
    // cancelled, the first ReleaseSearch is spent on that one and the second call reaches the
    // other.
    held_.push_back(held);
    auto registration = ct.Register([held] { held.TrySetCanceled(); });
    auto wait = held.GetTask();
    co_return co_await wait;
}

void FakeTeamsScreensController::ReleaseSearch(TeamList teams) {
    ASSERT_FALSE(held_.empty());
    auto held = held_.front();
    // Taken out before it is answered, since the answer may resume the waiting screen, which may
    // then queue another search.
    held_.pop_front();
    held.TrySetResult(std::move(teams));
}

Platform::Async::Task<std::vector<ITeamsManagementController::MemberProfilePtr>>
FakeTeamsScreensController::GetTeamMembersAsync(TeamPtr, Platform::Async::CancellationToken ct) {
    // Counted before the hold check, so a fetch still waiting is included. The team argument is
    // ignored: members is the answer for whichever team is asked about.
    ++memberFetches;
    if (!holdMembers) {
        co_return members;
    }
    Platform::Async::TaskCompletionSource<std::vector<MemberProfilePtr>> held;
    heldMembers_.push_back(held);
    auto registration = ct.Register([held] { held.TrySetCanceled(); });
    auto wait = held.GetTask();
    co_return co_await wait;
}

void FakeTeamsScreensController::ReleaseMembers(std::vector<MemberProfilePtr> answer) {
    ASSERT_FALSE(heldMembers_.empty());
    auto held = heldMembers_.front();
    heldMembers_.pop_front();
    held.TrySetResult(std::move(answer));
}

ITeamsManagementController::MemberProfilePtr Member(const std::string& userId, TeamMemberState state) {
    return std::make_shared<FakeMemberProfile>(userId, state, "Town " + userId);
}

// FakeNameRules

Tarnwick::Common::Option<TeamNameValidationError> FakeNameRules::Validate(std::string_view name) const {
    // Characters are checked before length, so "a1" is reported for its characters, not as too
    // short. An empty name passes the loop and fails on length. Spaces count towards the three,
    // and bytes outside plain ASCII letters are refused.
    for (const char c : name) {
        if ((c < 'a' || c > 'z') && (c < 'A' || c > 'Z') && c != ' ') {
            return TeamNameValidationError("Teams/Name/Characters", {});
        }
    }
    if (name.size() < 3) {
        return TeamNameValidationError("Teams/Name/TooShort", {{"MIN", "3"}});
    }
    return {};
}

TeamPtr SearchTeam(const std::string& groupId, const std::string& name, bool isOpen, int32_t minLevel,
                   int32_t memberCount, TeamsMembershipStatus status, TeamsTagList tags) {
    // The second id is the group id with a "C" in front, so "G1" gives "CG1"; 30 is the member
    // limit shown in the counts.
    return std::make_shared<Team>(groupId, "C" + groupId, name, isOpen, minLevel, "Fox", std::move(tags),
                                  memberCount, 30, status);
}

// TeamsScreensFixture

void TeamsScreensFixture::SetUp() {
    ScreenFixture::SetUp();
    // The logo rows read the shipped logo catalog.
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    // Without the variable the files are looked up from the working directory.
    const std::filesystem::path catalogs =
        std::filesystem::path(source != nullptr ? source : ".") / "content" / "Resources" / "SpriteCatalogs";
    std::filesystem::create_directories(ContentDir() / "Resources" / "SpriteCatalogs");
    // Overwriting lets the copy succeed when a file from an earlier run is still there; a missing
    // source file throws and fails the test.
    std::filesystem::copy_file(catalogs / "TeamsLogosSpriteCatalog.json",
                               ContentDir() / "Resources" / "SpriteCatalogs" / "TeamsLogosSpriteCatalog.json",
                               std::filesystem::copy_options::overwrite_existing);
    std::ifstream file(std::filesystem::path(source != nullptr ? source : ".") / "content" /
                       "localization.csv");
    const std::string csv{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto terms = std::make_shared<Platform::Localization::LanguageSource>();
    ASSERT_TRUE(terms->ImportCsv(csv));
    Platform::Localization::LocalizationManager::AddSource(terms);
    Platform::Localization::LocalizationManager::SetCurrentLanguageCode("en");
    TeamsUITemplates::Register();
    teams = std::make_shared<FakeTeamsScreensController>(controller);
    // Created before the list below, which keeps its own order, not that of the numbers: 0, 3, 2,
    // 4.
    casual = Tag("Casual", 0, true);
    friendly = Tag("Friendly", 2, true);
    chatty = Tag("Chatty", 4);
    helpful = Tag("Helpful", 3);
    teams->tags = {casual, helpful, friendly, chatty};
}

void TeamsScreensFixture::TearDown() {
    ScreenFixture::TearDown();
    // The localization manager is static and outlives the fixture, so the terms added in SetUp are
    // cleared once the screens are down.
    Platform::Localization::LocalizationManager::Reset();
}

bool TeamsScreensFixture::Active(const std::string& path) {
    // A path that leads to no object counts as inactive, which allows polling before the screen
    // exists.
    auto* object = Platform::Ui::UiPath::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

void TeamsScreensFixture::TapWhenShown(const std::string& path, int maxFrames) {
    RunUntil([&] { return Active(path); }, maxFrames);
    // Frames run between appearing and the tap, and again after it, so that the tap meets a
    // settled screen and its effects can take place.
    RunFrames(2);
    ClickPath(path);
    RunFrames(2);
}

void TeamsScreensFixture::Wait(int ms) {
    // Rounds down and adds one frame, so at least ms passes: at 100 ms a frame, 250 gives 3
    // frames, 200 also gives 3, and 0 gives 1.
    RunFrames(static_cast<int>(ms / kFrameMs) + 1);
}

}  // namespace Tarnwick::Quillmoor::Teams::Testing
