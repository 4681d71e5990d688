// The energy wave controller on fakes with the real screens: the cache and its poll, the start-or-cheer
// and the collect with their analytics, the energy grant and the reward screen, the badge's flags and the
// card's last-seen mark.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EnergyWaveTestSupport.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/GameSave/TeamsSave.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/TeamsEnergyWaveController.h"
#include "Quillmoor/Teams/TeamsEnergyWaveExtensions.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveRewardUIRoot.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUITemplate.h"
#include "Support/FakeTeamsConfig.h"
#include "Support/FakeTeamsServices.h"
#include "Support/RecordingHaptics.h"
#include "TeamsControllerTestSupport.h"

namespace Tarnwick::Quillmoor::Teams::Testing {
namespace {

using Platform::TimeSpan;
using Platform::Async::Task;
using ::testing::ElementsAre;

const std::string FailureOk = "ConnectionFailureUIRoot(Clone)/Content/OkButton";
const std::string RewardRoot = "TeamsEnergyWaveRewardUIRoot(Clone)";
const std::string RewardOk = RewardRoot + "/Content/OkButton";
// Unix seconds. SetUp puts the fake clock here and the tests write their wave times as offsets
// from it, so a wave from Now - 60 with a duration of 60 s ends exactly at the test's first
// instant.
constexpr int64_t Now = 1772366400;  // 2026-03-01 12:00 UTC

// The teams controller as the energy wave asks it; its in-team question can be made to fail.
class ThrowingTeams final : public ITeamsController {
public:
    Platform::Event<TeamOption, TeamsMembershipStatus>& TeamsStateUpdated() override {
        return teams.stateUpdated;
    }
    Platform::Event<TeamPtr>& CurrentUserJoinedTeam() override { return teams.joined; }
    Platform::Event<TeamPtr>& CurrentUserLeftTeam() override { return teams.left; }
    [[nodiscard]] bool IsFeatureEnabled() const override { return teams.enabled; }
    [[nodiscard]] bool IsFeatureUnlocked() const override { return true; }
    Task<TeamOption> UpdateCurrentTeam(Platform::Async::CancellationToken ct) override {
        return teams.UpdateCurrentTeam(ct);
    }
    Task<TeamOption> GetCurrentTeamCached(Platform::Async::CancellationToken ct) override {
        return teams.GetCurrentTeamCached(ct);
    }
    Task<bool> IsCurrentUserInTeam(Platform::Async::CancellationToken ct) override {
        // Counts down, so with failures = 1 the first question fails and the next is answered by
        // the inner fake. The error travels in the returned task, so the caller meets it when it
        // awaits the answer and not at the call itself.
        if (failures > 0) {
            --failures;
            return Task<bool>::FromException(
                std::make_exception_ptr(std::runtime_error("the team went away")));
        }
        return teams.IsCurrentUserInTeam(ct);
    }
    [[nodiscard]] bool HasCurrentTeamUpdateFailed() const override { return false; }
    Task<> ShowTeamsInformationUI(TeamPtr team, Platform::Async::CancellationToken ct) override {
        return teams.ShowTeamsInformationUI(std::move(team), ct);
    }
    Task<> ShowTeamsEditTeamInformationUI(Platform::Async::CancellationToken ct) override {
        return teams.ShowTeamsEditTeamInformationUI(ct);
    }

    // Holds the real state behind the forwarding: tests set enabled and currentTeam here and raise
    // stateUpdated through it.
    Quillmoor::Testing::FakeTeams teams;
    int failures = 0;
};

// Owns the fakes that the controller is built from. A test prepares replies and failures on them
// first and then calls Make, because the controller makes its first request while Make is still
// running.
class EnergyWaveControllerTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        General::UI::ConnectionFailureUITemplate::Register();
        TeamsEnergyWaveRewardUIRoot::RegisterTemplate();
        clock->SetUtcNow(At(Now));
        onlinePlay->playerUserId = std::string("me");
        onlinePlay->answerUserProfiles = [](const std::vector<std::string>&) {
            return OnlinePlay::GetUserProfilesResult{};
        };
        // The 4 comes back as team_member_count in the analytics, whatever number of users a wave
        // reply lists.
        teams->teams.currentTeam = MakeTeam("G1", "Foxes", true, 4, TeamsMembershipStatus::Member);
        // Five below the maximum, so a reward of 10 has to cross it while a reward of 2 stays
        // under it at 97.
        save->General().SetEnergy(95);
        save->General().SetMaxEnergy(100);
    }
    void TearDown() override {
        // Null when a test ended before Make. AnAnswerThatOwesNothingGrantsNothing has already
        // disposed its last controller by now, so Dispose has to bear a second call.
        if (controller_) {
            controller_->Dispose();
        }
        // Cancels the token that Make handed to the controller while the fixture's screens and
        // frames still exist. The controller itself is released last, after the base teardown.
        context_.Cancel();
        ScreenFixture::TearDown();
        controller_.reset();
    }

    // Builds the controller on the shared fakes and starts it. A second call in one test replaces
    // the pointer but does not dispose the old controller, so the caller has to do that first.
    TeamsEnergyWaveController& Make() {
        controller_ = std::make_shared<TeamsEnergyWaveController>(
            teams, service, config, save, onlinePlay, clock, controller, blocks, analytics,
            std::make_shared<Platform::Async::CancellationToken>(context_.Token()), haptics);
        controller_->Initialize();
        // Two frames are enough for the first look of the poll to ask the service and publish its
        // answer, so tests can read the wave and the flags as soon as Make returns.
        RunFrames(2);
        return *controller_;
    }
    template <class T>
    T Await(const Task<T>& task, int maxFrames = 400) {
        // Tasks move on only while frames run, so this pumps them instead of blocking. The default
        // limit of 400 frames of 16 ms is about 6.4 s of frame time.
        RunUntil([&] { return task.IsCompleted(); }, maxFrames);
        if constexpr (!std::is_void_v<T>) {
            return task.Result();
        } else {
            task.Result();
        }
    }
    static bool Shown(const std::string& path) {
        auto* object = Platform::Ui::UiPath::Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    void TapWhenShown(const std::string& path) {
        RunUntil([&] { return Shown(path); });
        // Gives the screen about a second (60 frames of 16 ms) after it becomes active before the
        // click.
        RunFrames(60);
        // A failed ASSERT leaves this helper only. The calling test goes on, so a later failure
        // there may be a result of this one.
        ASSERT_TRUE(ClickPath(path)) << path;
    }
    static std::string TextAt(const std::string& path) {
        auto* object = Platform::Ui::UiPath::Find(path);
        auto* text = object ? object->GetComponent<Platform::Ui::Text>() : nullptr;
        // A missing object or text component gives a marker instead of a null access, so the
        // comparison fails with something readable.
        return text ? text->GetText() : "<none>";
    }
    // Counts exact matches in the service's call log. Tests that clear the log first count from
    // that point on.
    [[nodiscard]] int Calls(const std::string& call) const {
        return static_cast<int>(std::count(service->calls.begin(), service->calls.end(), call));
    }
    // Frames of 16 ms for `ms` of real time.
    void RunFor(int ms) { RunFrames(ms / 16 + 1); }
    // Two layers: the first Value reads the published property, and HasValue then tells whether it
    // holds a wave. Needs Make to have run.
    [[nodiscard]] bool HasWave() const { return controller_->CurrentEnergyWave().Value().HasValue(); }
    [[nodiscard]] int32_t Energy() { return save->General().Energy(); }

    std::shared_ptr<Quillmoor::Testing::FakeTeamsConfig> config =
        std::make_shared<Quillmoor::Testing::FakeTeamsConfig>();
    std::shared_ptr<ThrowingTeams> teams = std::make_shared<ThrowingTeams>();
    std::shared_ptr<FakeTeamsService> service = std::make_shared<FakeTeamsService>();
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> save =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<Quillmoor::Testing::FakeOnlinePlayController> onlinePlay =
        std::make_shared<Quillmoor::Testing::FakeOnlinePlayController>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<RecordingTeamsAnalytics> analytics = std::make_shared<RecordingTeamsAnalytics>();
    std::shared_ptr<Quillmoor::Testing::RecordingHaptics> haptics =
        std::make_shared<Quillmoor::Testing::RecordingHaptics>();

    Platform::Async::CancellationTokenSource context_;
    std::shared_ptr<TeamsEnergyWaveController> controller_;
};

// The rules at the server-corrected now, over one wave from Now of 60 s and a 60 s cooldown.
TEST_F(EnergyWaveControllerTest, RulesFollowTheWavesPhases) {
    auto& waves = Make();
    // The player cheered at Now + 5, inside the wave, which the claim and contribute checks
    // further down depend on.
    const auto wave = MakeWave(Now, 60, 60, {{"other", "cheered", Now}, {"me", "cheered", Now + 5}});
    // Both ends belong to the phase before them: the wave is active from Now through Now + 60, and
    // the cooldown runs from just after that through Now + 120. No instant is in both phases.
    const struct {
        int64_t at;
        bool active;
        bool onCooldown;
    } phases[] = {{Now - 1, false, false}, {Now, true, false},       {Now + 60, true, false},
                  {Now + 61, false, true}, {Now + 120, false, true}, {Now + 121, false, false}};
    for (const auto& phase : phases) {
        EXPECT_EQ(waves.IsEnergyWaveActive(*wave, At(phase.at)), phase.active) << phase.at;
        EXPECT_EQ(waves.IsEnergyWaveOnCooldown(*wave, At(phase.at)), phase.onCooldown) << phase.at;
        // A tick after the cooldown's end counts as after it.
    }
    EXPECT_FALSE(waves.IsEnergyWaveOnCooldown(*wave, At(Now + 120).AddTicks(1)));
    // With no duration and no cooldown the wave is active for its start instant alone, and one
    // tick later it is neither active nor cooling down.
    const auto instant = MakeWave(Now, 0, 0, {});
    EXPECT_TRUE(waves.IsEnergyWaveActive(*instant, At(Now)));
    EXPECT_FALSE(waves.IsEnergyWaveActive(*instant, At(Now).AddTicks(1)));
    EXPECT_FALSE(waves.IsEnergyWaveOnCooldown(*instant, At(Now).AddTicks(1)));

    clock->SetUtcNow(At(Now + 59));
    // The reward opens at the end time itself. At Now + 59 there is nothing to claim, while at Now
    // + 60 there is, although IsEnergyWaveActive is still true at that instant.
    EXPECT_FALSE(waves.HasCurrentUserRewardToClaim(*wave));
    clock->SetUtcNow(At(Now + 60));
    EXPECT_TRUE(waves.HasCurrentUserRewardToClaim(*wave));
    EXPECT_TRUE(waves.HasCurrentUserContributed(*wave));
    EXPECT_FALSE(waves.CanCurrentUserContribute(*wave));
    // Past the cooldown the same wave still says the player cheered: only the server starts a new one.
    clock->SetUtcNow(At(Now + 500));
    EXPECT_FALSE(waves.CanCurrentUserContribute(*wave));

    // Nobody has cheered, so the reward is zero times the single amount. The clock still stands at
    // Now + 500, past the cooldown, so a player who is not listed may cheer.
    const auto empty = MakeWave(Now, 60, 60, {});
    EXPECT_EQ(TeamsEnergyWaveExtensions::GetRewardAmount(*empty, waves.GetEnergyWaveSingleRewardAmount()), 0);
    EXPECT_TRUE(waves.CanCurrentUserContribute(*empty));
    EXPECT_FALSE(waves.HasCurrentUserContributed(*empty));
    clock->SetUtcNow(At(Now + 100));
    // Now + 100 lies inside the cooldown, from Now + 60 to Now + 120, which closes the wave even
    // to a player who has not cheered.
    EXPECT_FALSE(waves.CanCurrentUserContribute(*empty));

    // Without a user id each question about the current user is answered with no. The clock goes
    // back to Now + 60, where the same claim was allowed for "me", so the missing id is what makes
    // the difference.
    onlinePlay->playerUserId = {};
    clock->SetUtcNow(At(Now + 60));
    EXPECT_FALSE(waves.HasCurrentUserRewardToClaim(*wave));
    EXPECT_FALSE(waves.HasCurrentUserContributed(*wave));
    EXPECT_FALSE(waves.CanCurrentUserContribute(*empty));
}

TEST_F(EnergyWaveControllerTest, DisabledTeamsNeverPoll) {
    teams->teams.enabled = false;
    // A wave is ready to be served, so an empty cache below comes from the disabled feature and
    // not from an empty reply.
    service->energyWave = WaveReply(Now, 60, 60, {{"me", "sitting", std::nullopt}});
    auto& waves = Make();
    // The first look comes right after the start, so 100 frames would show it. This does not reach
    // the poll's next look a minute later.
    RunFrames(100);
    EXPECT_TRUE(service->calls.empty());
    EXPECT_FALSE(HasWave());
    EXPECT_FALSE(waves.UserHasEnergyWaveToContribute().Value());
    EXPECT_FALSE(waves.UserHasEnergyWaveToCollect().Value());
}

TEST_F(EnergyWaveControllerTest, RefreshesAtStartThenWhenTheCacheRanOut) {
    service->energyWave = WaveReply(Now, 3600, 7200, {{"me", "sitting", std::nullopt}});
    auto& waves = Make();
    EXPECT_EQ(Calls("energy-wave-get"), 1);
    EXPECT_TRUE(HasWave());
    EXPECT_TRUE(waves.UserHasEnergyWaveToContribute().Value());
    // An answer is kept for five minutes from the clock's time at the refresh, here Now + 300,
    // however long the wave itself lasts.
    EXPECT_EQ(waves.CachedUntil().GetOrElse(Platform::DateTime()), At(Now + 300));
    // Still fresh: a minute of polling asks nothing.
    clock->SetUtcNow(At(Now + 299));
    // 61000 / 16 + 1 gives 3813 frames, or 61,008 ms, just past the poll's one-minute wait. Frames
    // drive that wait while the fake clock decides whether the cache is fresh, so the two have to
    // be moved separately.
    RunFor(61 * 1000);
    EXPECT_EQ(Calls("energy-wave-get"), 1);
    // Run out: the next one-minute look refreshes.
    clock->SetUtcNow(At(Now + 300));
    RunFor(61 * 1000);
    EXPECT_EQ(Calls("energy-wave-get"), 2);
}

TEST_F(EnergyWaveControllerTest, LeavingTheTeamDropsTheWaveAtOnce) {
    // The wave ended at Now - 60 and its cooldown lasts until Now + 540. The player's cheer at Now
    // - 100 fell inside it, so a reward is waiting.
    service->energyWave = WaveReply(Now - 120, 60, 600, {{"me", "cheered", Now - 100}});
    auto& waves = Make();
    ASSERT_TRUE(waves.UserHasEnergyWaveToCollect().Value());
    // The fake still has its current team, so the drop follows from the event's empty team. No
    // frame runs before the checks, which means the handler has to clear the wave and both flags
    // synchronously.
    teams->teams.stateUpdated.Invoke(ITeamsController::TeamOption(), TeamsMembershipStatus::None);
    EXPECT_FALSE(HasWave());
    EXPECT_FALSE(waves.UserHasEnergyWaveToCollect().Value());
    EXPECT_FALSE(waves.UserHasEnergyWaveToContribute().Value());
}

TEST_F(EnergyWaveControllerTest, AFailedRefreshWarnsWaitsForTheFailureScreenAndCachesNothing) {
    service->energyWave = WaveReply(Now, 60, 60, {{"me", "sitting", std::nullopt}});
    // The failure is looked up by call name and wins over the prepared energyWave reply.
    service->failures["energy-wave-get"] = "Could not parse server response";
    auto& waves = Make();
    TapWhenShown(FailureOk);
    RunUntil([&] { return waves.CachedUntil().HasValue(); });
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "Could not parse server response"), 1);
    EXPECT_FALSE(HasWave());
    // The failed answer is cached as "no wave" for the usual five minutes. Without that expiry
    // each look of the poll would bring the failure screen up again.
    EXPECT_EQ(waves.CachedUntil().GetOrElse(Platform::DateTime()), At(Now + 300));
    // A refresh asked for waits until the player has dismissed the screen.
    auto refresh = waves.UpdateTeamsEnergyWave({});
    RunUntil([&] { return Shown(FailureOk); });
    EXPECT_FALSE(refresh.IsCompleted());
    TapWhenShown(FailureOk);
    EXPECT_FALSE(Await(refresh).HasValue());
    // The poll leaves the empty answer alone for the cache's five minutes.
    clock->SetUtcNow(At(Now + 299));
    RunFor(61 * 1000);
    // One call from the start and one from the explicit refresh, which asked although the cache
    // was still valid. The minute of polling added none.
    EXPECT_EQ(Calls("energy-wave-get"), 2);
}

TEST_F(EnergyWaveControllerTest, OneFailedPassDoesNotEndThePoll) {
    teams->failures = 1;
    service->energyWave = WaveReply(Now, 3600, 7200, {{"me", "sitting", std::nullopt}});
    Make();
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "the team went away"), 1);
    // The team question comes before the request, so the failed pass never reached the service.
    EXPECT_EQ(Calls("energy-wave-get"), 0);
    // Moves the clock on and runs past one more look. The single failure is used up, so this pass
    // gets through, provided the loop outlived the exception.
    clock->SetUtcNow(At(Now + 300));
    RunFor(61 * 1000);
    EXPECT_EQ(Calls("energy-wave-get"), 1);
    EXPECT_TRUE(HasWave());
}

TEST_F(EnergyWaveControllerTest, TheFirstCheerActivatesALaterOneContributes) {
    auto& waves = Make();
    service->cheerAnswer =
        WaveReply(Now, 3600, 7200, {{"me", "cheered", Now}, {"other", "sitting", std::nullopt}});
    Await(waves.CreateOrContributeToEnergyWave({}));
    ASSERT_EQ(analytics->waveEvents.size(), 1U);
    // The player holds the earliest cheer in the reply, so this counts as an activation. The wave
    // id is the team id joined with the start time in Unix seconds.
    EXPECT_EQ(analytics->waveEvents[0],
              "teams_wave_activate {\"wave_id\":\"G1-" + std::to_string(Now) + "\",\"team_member_count\":4}");
    EXPECT_TRUE(waves.HasCurrentUserContributed(*waves.CurrentEnergyWave().Value().GetOrElse(nullptr)));
    // The input blocks taken during the cheer have to be given back once its task is done, or the
    // screen would stay locked.
    EXPECT_EQ(blocks->HeldCount(), 0U);

    // Now "other" cheered 30 s before the player, so the same call reports a contribution. Two
    // contributors at 2 energy each make the displayed reward of 4.
    service->cheerAnswer =
        WaveReply(Now, 3600, 7200, {{"other", "cheered", Now}, {"me", "cheered", Now + 30}});
    Await(waves.CreateOrContributeToEnergyWave({}));
    ASSERT_EQ(analytics->waveEvents.size(), 2U);
    EXPECT_EQ(analytics->waveEvents[1], "teams_wave_contribute {\"wave_id\":\"G1-" + std::to_string(Now) +
                                            "\",\"team_member_count\":4,\"contribution_count\":2,"
                                            "\"displayed_energy_reward\":4}");
}

TEST_F(EnergyWaveControllerTest, OfEqualCheerTimesTheMemberListedLastStartedTheWave) {
    auto& waves = Make();
    // Both cheers have the same time and "me" is listed second, so the player counts as the
    // starter and the event is an activation.
    service->cheerAnswer = WaveReply(Now, 3600, 7200, {{"other", "cheered", Now}, {"me", "cheered", Now}});
    Await(waves.CreateOrContributeToEnergyWave({}));
    EXPECT_THAT(analytics->events, ElementsAre("teams_wave_activate"));
    // A wave without users has no starter, so the answer is no and not an error.
    EXPECT_FALSE(waves.IsCurrentUserCreatorOfEnergyWave(*MakeWave(Now, 1, 1, {})));
}

TEST_F(EnergyWaveControllerTest, ARefusedCheerWarnsShowsTheScreenAndCachesNothing) {
    // A wave is cached before the cheer, so the empty cache afterwards shows that a refusal drops
    // the old wave too.
    service->energyWave = WaveReply(Now, 3600, 7200, {{"me", "cheered", Now}});
    auto& waves = Make();
    service->failures["energy-wave-cheer"] = "cannot cheer now";
    // Nothing taps the failure screen here: the cheer's task ends first and the screen is looked
    // for afterwards, whereas a failed refresh stays open until the player dismisses it.
    Await(waves.CreateOrContributeToEnergyWave({}));
    RunUntil([&] { return Shown(FailureOk); });
    EXPECT_FALSE(HasWave());
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "cannot cheer now"), 1);
}

TEST_F(EnergyWaveControllerTest, CollectGrantsTheRewardAboveTheMaximumShowsItAndRefreshes) {
    // Five members took part, "me" and m0 to m3. m0 has collected already and still counts, so the
    // reward is 5 * 2 = 10.
    std::vector<WaveMember> cheered = {{"me", "cheered", Now + 1}};
    for (int i = 0; i < 4; ++i) {
        cheered.push_back({"m" + std::to_string(i), i == 0 ? "collected" : "cheered", Now + 2 + i});
    }
    // Ends exactly at Now, the first instant at which the reward may be claimed.
    service->energyWave = WaveReply(Now - 60, 60, 7200, cheered);
    auto& waves = Make();
    ASSERT_TRUE(waves.UserHasEnergyWaveToCollect().Value());
    std::vector<WaveMember> collected = cheered;
    collected[0].state = "collected";
    service->collectAnswer = WaveReply(Now - 60, 60, 7200, collected);
    // The refresh after the collect has to see the collected state as well. With the old reply it
    // would raise the collect flag again.
    service->energyWave = service->collectAnswer;
    // Drops the request made at the start, so the log shows just what the collect asks for and in
    // which order.
    service->calls.clear();

    auto collect = waves.CollectEnergyWaveReward({});
    RunUntil([&] { return Shown(RewardOk); });
    // The grant is saved before the player closes the screen, and 95 + 10 is not cut off at the
    // maximum of 100.
    EXPECT_EQ(Energy(), 105);
    EXPECT_THAT(analytics->events, ElementsAre("teams_wave_collect", "teams_wave_reward"));
    EXPECT_THAT(service->calls, ElementsAre("energy-wave-collect"));
    EXPECT_THAT(analytics->waveEvents[1], ::testing::HasSubstr("\"received_energy_reward\":10"));
    EXPECT_THAT(analytics->waveEvents[0], ::testing::HasSubstr("\"displayed_energy_reward\":10"));
    EXPECT_EQ(TextAt(RewardRoot + "/Content/Reward/RewardAmountText"), "10");
    // The screen still shows the total from before the grant, although the save already holds 105.
    EXPECT_EQ(TextAt(RewardRoot + "/Content/TotalEnergy/TotalEnergyText"), "95");
    EXPECT_FALSE(collect.IsCompleted());
    TapWhenShown(RewardOk);
    Await(collect);
    // The refresh comes after the tap. Until then the log held the collect alone and the task was
    // still open.
    EXPECT_THAT(service->calls, ElementsAre("energy-wave-collect", "energy-wave-get"));
    EXPECT_FALSE(waves.UserHasEnergyWaveToCollect().Value());
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

TEST_F(EnergyWaveControllerTest, AProfileLookupFailingAfterTheCollectStillPays) {
    service->energyWave = WaveReply(Now - 60, 60, 7200, {{"me", "cheered", Now - 50}});
    auto& waves = Make();
    // Set after Make, so the first refresh still had its profiles and just the conversion of the
    // collect's answer meets the error.
    onlinePlay->answerUserProfiles =
        [](const std::vector<std::string>&) -> OnlinePlay::GetUserProfilesResult {
        throw std::runtime_error("profiles unavailable");
    };
    service->collectAnswer = WaveReply(Now - 60, 60, 7200, {{"me", "collected", Now - 50}});
    auto collect = waves.CollectEnergyWaveReward({});
    TapWhenShown(RewardOk);
    Await(collect);
    // One contributor earns 1 * 2, so 95 becomes 97. The server has already marked the reward as
    // collected, so a lost grant could not be fetched again.
    EXPECT_EQ(Energy(), 97);
}

TEST_F(EnergyWaveControllerTest, AnAnswerThatOwesNothingGrantsNothing) {
    const struct {
        const char* cached;
        const char* answered;
    } cases[] = {{"collected", "collected"}, {"cheered", "cheered"}, {"sitting", "collected"}};
    for (const auto& c : cases) {
        service->energyWave = WaveReply(Now - 60, 60, 7200, {{"me", c.cached, Now - 50}});
        auto& waves = Make();
        service->collectAnswer = WaveReply(Now - 60, 60, 7200, {{"me", c.answered, Now - 50}});
        Await(waves.CollectEnergyWaveReward({}));
        // Leaves a reward screen time to appear before its absence is checked.
        RunFrames(30);
        EXPECT_EQ(Energy(), 95) << c.cached << " -> " << c.answered;
        EXPECT_FALSE(Shown(RewardOk)) << c.cached;
        EXPECT_THAT(analytics->events, ::testing::Not(::testing::Contains("teams_wave_reward")));
        // Ends this controller's poll before the next Make replaces the pointer. Save, analytics
        // and logs are shared by the three passes, which is why the warnings are counted together
        // at the end.
        controller_->Dispose();
    }
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "grants nothing"), 3);
}

TEST_F(EnergyWaveControllerTest, CollectWithoutACachedWaveDoesNothing) {
    auto& waves = Make();
    // The start has already asked once for a wave, so the log is cleared to leave only what the
    // collect would add.
    service->calls.clear();
    Await(waves.CollectEnergyWaveReward({}));
    EXPECT_TRUE(service->calls.empty());
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(Energy(), 95);
}

TEST_F(EnergyWaveControllerTest, TheSeenMarkTakesTheLatestOfCheersNowAndStart) {
    service->energyWave =
        WaveReply(Now - 10, 3600, 7200, {{"me", "cheered", Now - 5}, {"other", "cheered", Now + 40}});
    auto& waves = Make();
    EXPECT_FALSE(waves.GetLastSeenEnergyWaveDateTime().HasValue());
    waves.NotifyEnergyWaveSeen();
    // The candidates are the start at Now - 10, the cheers at Now - 5 and Now + 40, and the clock
    // at Now. The other member's cheer is the latest, so the mark may lie ahead of the clock.
    EXPECT_EQ(waves.GetLastSeenEnergyWaveDateTime().GetOrElse(Platform::DateTime()), At(Now + 40));
    clock->SetUtcNow(At(Now + 100));
    waves.NotifyEnergyWaveSeen();
    // The clock has now passed the last cheer and takes over, moving the mark from Now + 40 to Now
    // + 100.
    EXPECT_EQ(waves.GetLastSeenEnergyWaveDateTime().GetOrElse(Platform::DateTime()), At(Now + 100));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Testing
