// The energy wave as the client reads a reply: the state mapping, the wave's times and counts, the card's
// order of members, and the conversion with its profile lookup.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EnergyWaveTestSupport.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/PlayerProfile/PublicProfile.h"
#include "Quillmoor/Teams/GetTeamsEnergyWaveResponseExtensions.h"
#include "Quillmoor/Teams/TeamsEnergyWaveExtensions.h"
#include "Quillmoor/Teams/TeamsEnergyWavePlayerStateComparer.h"
#include "Support/EngineFixture.h"
#include "Support/FakeOnlinePlayController.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

using Testing::At;
using Testing::MakeWave;
using Testing::WaveReply;
using Ext = TeamsEnergyWaveExtensions;
using State = TeamsEnergyWaveContributionState;

TEST(EnergyWaveModel, StateTextMapsExactly) {
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {{"sitting", 1}, {"cheered", 2}, {"collected", 6}, {"Cheered", 0}, {"", 0}, {"sitting ", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int32_t>(
                      GetTeamsEnergyWaveResponseExtensions::ToTeamsEnergyWaveContributionState(c.text)),
                  c.value)
            << c.text;
    }
}

TEST(EnergyWaveModel, EndAndCooldownEndFollowTheReply) {
    const auto wave = MakeWave(1000, 60, 120, {});
    EXPECT_EQ(Ext::GetEnergyWaveEndTime(*wave), At(1060));
    // The cooldown is counted from the wave's end and not from its start: 1000 + 60 + 120 = 1180.
    EXPECT_EQ(Ext::GetCooldownEndTime(*wave), At(1180));
}

TEST(EnergyWaveModel, ContributorsCountCheerersAndCollectorsAndAnUntimedCheerAlways) {
    const auto wave = MakeWave(1000, 60, 60,
                               {{"a", "cheered", 1010},
                                {"b", "collected", 1030},
                                {"c", "sitting", std::nullopt},
                                {"d", "Cheered", 1005},
                                {"e", "cheered", std::nullopt}});
    // Counted are a, b and e. c is sitting, and the capital letter in d's "Cheered" makes it an
    // unknown state, so its time does not matter.
    EXPECT_EQ(Ext::GetContributorsCount(*wave), 3);
    // With a time given, cheers up to and including it count. At 0 that leaves just e, whose
    // missing time never excludes it; a joins at exactly 1010 and b at exactly 1030.
    EXPECT_EQ(Ext::GetContributorsCount(*wave, At(0)), 1);
    EXPECT_EQ(Ext::GetContributorsCount(*wave, At(1010)), 2);
    EXPECT_EQ(Ext::GetContributorsCount(*wave, At(1029)), 2);
    EXPECT_EQ(Ext::GetContributorsCount(*wave, At(1030)), 3);
    EXPECT_EQ(Ext::GetRewardAmount(*wave, 2), 6);
    // Taking part means being listed, in whatever state, so the sitting c qualifies. Ids are
    // compared with their case.
    EXPECT_TRUE(Ext::IsUserParticipating(*wave, "c"));
    EXPECT_FALSE(Ext::IsUserParticipating(*wave, "C"));
}

TEST(EnergyWaveModel, RewardIsTheSingleAmountPerContributor) {
    std::vector<Testing::WaveMember> members;
    for (int i = 0; i < 5; ++i) {
        members.push_back({"m" + std::to_string(i), "cheered", 1000 + i});
    }
    // A sitting member adds nothing: five cheers at 2 each give 10, not 12.
    members.push_back({"late", "sitting", std::nullopt});
    EXPECT_EQ(Ext::GetRewardAmount(*MakeWave(1000, 60, 60, members), 2), 10);
    EXPECT_EQ(Ext::GetRewardAmount(*MakeWave(1000, 60, 60, {}), 2), 0);
}

TEST(EnergyWaveModel, ComparerPutsContributorsFirstThenEarlierCheersMissingLast) {
    const auto wave = MakeWave(1000, 60, 60,
                               {{"late", "cheered", 1050},
                                {"sitting", "sitting", std::nullopt},
                                {"untimed", "collected", std::nullopt},
                                {"early", "cheered", 1001}});
    // The null entry starts at the front, so the sort really has to move it to the end. The
    // pointers are borrowed from the wave, which must outlive this list.
    std::vector<const IReadOnlyTeamsEnergyWavePlayerState*> order{nullptr};
    for (const auto& user : wave->Users()) {
        order.push_back(user.get());
    }
    std::stable_sort(order.begin(), order.end(), TeamsEnergyWavePlayerStateComparer());
    std::vector<std::string> ids;
    for (const auto* user : order) {
        ids.push_back(user ? user->UserId() : "missing");
    }
    // Contributors come before the sitting member, whatever their times. Among them a missing time
    // sorts before all known ones, so "untimed" precedes "early" at 1001 and "late" at 1050.
    EXPECT_EQ(ids, (std::vector<std::string>{"untimed", "early", "late", "sitting", "missing"}));
    const TeamsEnergyWavePlayerStateComparer compare;
    // Equal arguments, two nulls included, have to compare as 0, since a sort needs an ordering in
    // which no element comes before itself.
    EXPECT_EQ(compare.Compare(nullptr, nullptr), 0);
    EXPECT_EQ(compare.Compare(wave->Users()[0].get(), wave->Users()[0].get()), 0);
}

TEST(EnergyWaveModel, ReplyWithoutARequiredMemberIsUnreadable) {
    // In turn: no cooldown, users set to null, a user without its members, and text that is not
    // JSON.
    for (const char* payload : {R"({"startTime":1,"duration":2,"users":{}})",
                                R"({"startTime":1,"duration":2,"cooldown":3,"users":null})",
                                R"({"startTime":1,"duration":2,"cooldown":3,"users":{"a":{}}})", "{nope"}) {
        EXPECT_FALSE(TeamsEnergyWaveResult::EnergyWaveResultFromResponse(payload)) << payload;
    }
    // Blank text and a JSON null are readable answers that say there is no wave. The outer result
    // succeeds and the inner option is empty, which keeps "no wave" apart from the unreadable
    // replies above.
    for (const char* blank : {"", "  ", "null"}) {
        const auto read = TeamsEnergyWaveResult::EnergyWaveResultFromResponse(blank);
        ASSERT_TRUE(read) << blank;
        EXPECT_FALSE(read.Value().HasValue()) << blank;
    }
}

class EnergyWaveConversion : public Platform::Testing::EngineFixture {
protected:
    std::shared_ptr<TeamsEnergyWave> Await(
        const Platform::Async::Task<std::shared_ptr<TeamsEnergyWave>>& task) {
        // Runs at most ten frames, which is enough because the fakes answer without a real delay.
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        return task.Result();
    }
};

TEST_F(EnergyWaveConversion, KeepsTheReplysOrderTimesStatesAndProfiles) {
    auto online = std::make_shared<Quillmoor::Testing::FakeOnlinePlayController>();
    std::vector<std::string> asked;
    online->answerUserProfiles = [&](const std::vector<std::string>& ids) {
        // Keeps the ids of the lookup, to show that the members are asked for together and in the
        // reply's order.
        asked = ids;
        PlayerProfile::PublicProfile zed;
        zed.SetTownName("Zedburgh");
        // Three kinds of answer: a full one for zed, one without a user id that belongs to nobody,
        // and one for amy without a profile. bob gets no answer at all, and none of this may drop
        // a member from the wave.
        return OnlinePlay::GetUserProfilesResult{{OnlinePlay::UserProfileResult(std::string("zed"), {}, zed),
                                                  OnlinePlay::UserProfileResult({}, {}, zed),
                                                  OnlinePlay::UserProfileResult(std::string("amy"), {}, {})}};
    };
    const auto reply =
        WaveReply(1700000000, 3600, 7200,
                  {{"zed", "cheered", 1700000010}, {"amy", "sitting", std::nullopt}, {"bob", "odd", 5}});
    const auto task = GetTeamsEnergyWaveResponseExtensions::ToTeamsEnergyWave(reply, online, {});
    const auto wave = Await(task);
    EXPECT_EQ(asked, (std::vector<std::string>{"zed", "amy", "bob"}));
    ASSERT_EQ(wave->Users().size(), 3U);
    EXPECT_EQ(wave->StartTime(), At(1700000000));
    EXPECT_EQ(wave->Duration(), 3600);
    EXPECT_EQ(wave->Cooldown(), 7200);
    const auto& zed = *wave->Users()[0];
    EXPECT_EQ(zed.UserId(), "zed");
    EXPECT_EQ(zed.State(), State::Contributed);
    EXPECT_EQ(zed.ContributionTime().GetOrElse(Platform::DateTime()), At(1700000010));
    EXPECT_EQ(zed.Profile().GetOrElse(nullptr)->TownName().GetOrElse(""), "Zedburgh");
    EXPECT_EQ(wave->Users()[1]->UserId(), "amy");
    EXPECT_FALSE(wave->Users()[1]->Profile().HasValue());
    EXPECT_FALSE(wave->Users()[1]->ContributionTime().HasValue());
    // bob's unknown state text becomes None, but he stays in the list at his place.
    EXPECT_EQ(wave->Users()[2]->State(), State::None);
}

TEST_F(EnergyWaveConversion, AFailedProfileLookupKeepsTheWaveWithoutProfiles) {
    auto online = std::make_shared<Quillmoor::Testing::FakeOnlinePlayController>();
    // The lookup throws instead of returning an empty result, so the conversion has to catch the
    // error, log a warning and go on with the reply's own data.
    online->answerUserProfiles = [](const std::vector<std::string>&) -> OnlinePlay::GetUserProfilesResult {
        throw std::runtime_error("server error 500");
    };
    const auto reply = WaveReply(1000, 60, 60, {{"me", "collected", 1001}});
    const auto task = GetTeamsEnergyWaveResponseExtensions::ToTeamsEnergyWave(reply, online, {});
    const auto wave = Await(task);
    ASSERT_EQ(wave->Users().size(), 1U);
    EXPECT_FALSE(wave->Users()[0]->Profile().HasValue());
    // Tested as a flag because the state of a collected member is a combination of bits that also
    // includes the contribution.
    EXPECT_TRUE(HasFlag(wave->Users()[0]->State(), State::Claimed));
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Warning, "without profiles"), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams
