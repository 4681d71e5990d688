/*
 * Checks how the VIP part of a player's save is read from JSON, changed by commands and written
 * back. The tests read a small literal document into a PlayerSave, look at it through the
 * read-only view or run commands on it, and compare what comes out. The commands run straight on
 * the save with no controller between, so the written JSON shows just what they changed. Times are
 * compared in ticks, and the activity test moves a fake clock around the expiry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyVIPDailyGemsSave.h"
#include "Quillmoor/GameSave/IReadOnlyVIPSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/VIP/Commands/SetActiveVIPConfigurationCommand.h"
#include "Quillmoor/VIP/Commands/SetHasSeenVIPEndedUICommand.h"
#include "Quillmoor/VIP/Commands/SetLastClaimedDateTimeCommand.h"
#include "Quillmoor/VIP/Commands/SetVIPAdvertisementLastSeenTimeCommand.h"
#include "Quillmoor/VIP/Commands/SetVIPExpiryTimeCommand.h"
#include "Quillmoor/VIP/Commands/SetVIPStartTimeCommand.h"
#include "Quillmoor/VIP/Save/IVIPConfig.h"
#include "Quillmoor/VIP/Save/VIPConfig.h"
#include "Quillmoor/VIP/VIPSaveExtensions.h"
#include "Support/FakeTimeController.h"

namespace Tarnwick::Quillmoor::VIP {
namespace {

using GameSave::PlayerSave;
using GameSave::SaveConverter;
using Json = nlohmann::ordered_json;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using Tarnwick::Common::Option;

const DateTime Expiry(2026, 12, 8, 9, 0, 0, 0, DateTimeKind::Utc);

// Throws when the text does not read, so a broken literal fails its test with the converter's own
// message instead of going on without a save.
std::shared_ptr<PlayerSave> Read(const std::string& json) {
    auto read = SaveConverter::FromJson(json);
    if (!read.Ok()) {
        throw std::runtime_error("test save does not read: " + read.Error().ToString());
    }
    return read.Value();
}

// Goes through the text form and parses it again, so the tests compare what would really be
// stored, not the objects in memory.
Json Written(const PlayerSave& save) {
    return Json::parse(SaveConverter::ToJson(save));
}

// The cast picks the interface's VIPSave(), which hands out the read-only type; called on
// PlayerSave itself, the name gives the sub-save that can be changed.
Option<std::shared_ptr<const IReadOnlyVIPSave>> View(const PlayerSave& save) {
    return static_cast<const GameSave::IReadOnlyPlayerSave&>(save).VIPSave();
}

// Takes an rvalue so that a test can build the command in the call itself.
void Apply(PlayerSave& save, GameSave::IGameSaveCommand&& command) {
    command.Execute(save);
}

TEST(VIPSaveTest, ThePassIsActiveStrictlyBeforeItsExpiry) {
    Testing::FakeTimeController clock;
    const auto save = Read(R"({"vipSave":{"expiryTime":)" + std::to_string(Expiry.Ticks()) + "}}");
    const auto none = Read("{}");
    const auto noExpiry = Read(R"({"vipSave":{"startTime":1}})");

    // One tick before the expiry is the last moment the pass counts as active; at the expiry
    // itself it has already ended.
    clock.SetUtcNow(Expiry - TimeSpan::FromTicks(1));
    EXPECT_TRUE(VIPSaveExtensions::IsVIPPassActive(View(*save), clock));
    clock.SetUtcNow(Expiry);
    EXPECT_FALSE(VIPSaveExtensions::IsVIPPassActive(View(*save), clock));
    clock.SetUtcNow(Expiry + TimeSpan::FromDays(1));
    EXPECT_FALSE(VIPSaveExtensions::IsVIPPassActive(View(*save), clock));

    // With the clock a day before Expiry, a false answer here comes from the missing sub-save or
    // the missing expiry, not from the time.
    clock.SetUtcNow(Expiry - TimeSpan::FromDays(1));
    EXPECT_FALSE(VIPSaveExtensions::IsVIPPassActive(View(*none), clock));
    EXPECT_FALSE(VIPSaveExtensions::IsVIPPassActive(View(*noExpiry), clock));
}

TEST(VIPSaveTest, AnIsoExpiryLoadsAndIsWrittenBackAsTicksAndAnUnreadableTimeReadsAsNone) {
    // The expiry is the same moment as Expiry, written as ISO text. The start time is an object,
    // which is no form of a time.
    const auto save = Read(R"({"vipSave":{"expiryTime":"2026-12-08T09:00:00Z","startTime":{"x":1}}})");
    const auto view = View(*save).GetOrElse(nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ExpiryTime().GetOrElse({}), Expiry);
    EXPECT_FALSE(view->StartTime().HasValue());
    // The start time that could not be read is gone from the output too, while the expiry changes
    // from text to a tick count.
    EXPECT_EQ(Written(*save)["vipSave"], Json({{"expiryTime", Expiry.Ticks()}}));
}

TEST(VIPSaveTest, ASavedActiveConfigKeepsItsMembersAndUnknownOnes) {
    const std::string config =
        R"({"IsFeatureEnabled":true,"UnlockLevel":7,"DurationInSeconds":604800,"GemsIntervalInSeconds":86400,)"
        R"("GemsRewardAmount":20,"MaxEnergyIncrement":50,"ExtraBackpackSlotsAmount":4,"AdIntervalInSeconds":86400,)"
        R"("Theme":{"colour":"gold"}})";
    // Two members are unknown at different levels: Theme inside the settings and futureMember
    // beside them. Both have to survive the round trip.
    const auto save = Read(R"({"vipSave":{"activeConfig":)" + config + R"(,"futureMember":[1,2]}})");

    const auto active = View(*save).GetOrElse(nullptr)->ActiveConfig().GetOrElse(nullptr);
    ASSERT_NE(active, nullptr);
    // 604800 seconds are 7 times 86400, so 7 days.
    EXPECT_EQ(active->Duration(), TimeSpan::FromDays(7));
    EXPECT_EQ(active->ExtraBackpackSlotsAmount(), 4);
    // An unrelated change of the sub-save writes the stored settings back as they came.
    Apply(*save, SetHasSeenVIPEndedUICommand(true));
    Json written = Written(*save)["vipSave"];
    EXPECT_EQ(written["activeConfig"], Json::parse(config));
    EXPECT_EQ(written["futureMember"], Json::parse("[1,2]"));
    EXPECT_EQ(written["hasSeenEndUI"], true);
}

TEST(VIPSaveTest, TheFirstCommandCreatesTheSubSave) {
    struct Case {
        const char* name;
        std::function<void(PlayerSave&)> apply;
        Json expected;
    };
    // The lambdas below hold this and config by reference, which works because they run before the
    // test body ends.
    const DateTime when(2026, 12, 1, 9, 0, 0, 0, DateTimeKind::Utc);
    auto config = std::make_shared<VIPConfig>();
    config->SetUnlockLevel(7);
    // Each case starts from an empty document, so the expected JSON holds the one member its
    // command wrote. Settings that were not set stay out: the config case writes UnlockLevel
    // alone. A false flag is still a value and is written, unlike none, which removes the member.
    for (const Case& c : std::vector<Case>{
             {"start", [&](PlayerSave& s) { Apply(s, SetVIPStartTimeCommand(when)); },
              Json({{"startTime", when.Ticks()}})},
             {"config",
              [&](PlayerSave& s) {
                  Apply(s, SetActiveVIPConfigurationCommand(std::shared_ptr<const IVIPConfig>(config)));
              },
              Json({{"activeConfig", {{"UnlockLevel", 7}}}})},
             {"end popup", [](PlayerSave& s) { Apply(s, SetHasSeenVIPEndedUICommand(false)); },
              Json({{"hasSeenEndUI", false}})},
             {"advert", [&](PlayerSave& s) { Apply(s, SetVIPAdvertisementLastSeenTimeCommand(when)); },
              Json({{"advertisementLastSeenTime", when.Ticks()}})},
             {"daily gems", [&](PlayerSave& s) { Apply(s, SetLastClaimedDateTimeCommand(when)); },
              Json({{"dailyGemsSave", {{"lastClaimed", when.Ticks()}}}})},
         }) {
        // Names the case in a failure message, since all the cases share the same expectation
        // line.
        SCOPED_TRACE(c.name);
        const auto save = Read("{}");
        c.apply(*save);
        EXPECT_EQ(Written(*save)["vipSave"], c.expected);
    }
}

TEST(VIPSaveTest, SettingNoneRemovesTheMemberAndKeepsTheRest) {
    const auto save =
        Read(R"({"vipSave":{"startTime":5,"activeConfig":{"UnlockLevel":3},"hasSeenEndUI":true,)"
             R"("advertisementLastSeenTime":6,"dailyGemsSave":{"lastClaimed":7,"streak":2}}})");
    // An empty argument means none here. No command is run for the start time, which therefore has
    // to stay at 5.
    Apply(*save, SetActiveVIPConfigurationCommand({}));
    Apply(*save, SetHasSeenVIPEndedUICommand({}));
    Apply(*save, SetVIPAdvertisementLastSeenTimeCommand({}));
    Apply(*save, SetLastClaimedDateTimeCommand({}));
    // The daily gems sub-save loses lastClaimed but stays, because the streak member it does not
    // know still has to be kept.
    EXPECT_EQ(Written(*save)["vipSave"], Json::parse(R"({"startTime":5,"dailyGemsSave":{"streak":2}})"));
}

TEST(VIPSaveTest, TheExpiryGoesToThePublicProfileInTheSameCommand) {
    // The profile starts without a publicProfile, so the command has to create it and leave
    // TownName alone.
    const auto save = Read(R"({"playerProfileSave":{"TownName":"Elmwood"}})");
    Apply(*save, SetVIPExpiryTimeCommand(Expiry));
    Json written = Written(*save);
    EXPECT_EQ(written["vipSave"], Json({{"expiryTime", Expiry.Ticks()}}));
    EXPECT_EQ(written["playerProfileSave"]["publicProfile"]["vipExpiryTime"], Expiry.Ticks());
    EXPECT_EQ(written["playerProfileSave"]["TownName"], "Elmwood");

    // Reading the written document again shows that setting the expiry did not bring an empty
    // daily gems sub-save with it.
    const auto daily = View(*Read(written.dump())).GetOrElse(nullptr)->DailyGemsSave();
    EXPECT_FALSE(daily.HasValue());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VIP
