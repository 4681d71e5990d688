/*
 * Runs the dynamic bundle commands on a real player save and checks the JSON that comes out, so
 * the stored format and the effect of the commands are tested together. A test reads a save from
 * text, passes commands to Apply in the order a game would issue them, and compares the bundle
 * list from Entries with a literal. Ordered JSON compares objects by member order too, so the
 * literals also fix the order in which members are written. Command order matters, since buying or
 * expiring an entry changes what a later command touches.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/DynamicBundles/Commands/BuyDynamicBundleCommand.h"
#include "Quillmoor/DynamicBundles/Commands/ExpireDynamicBundleCommand.h"
#include "Quillmoor/DynamicBundles/Commands/MarkAllActiveDynamicBundlesSeenCommand.h"
#include "Quillmoor/DynamicBundles/Commands/SetDynamicBundlesPopupSeenTime.h"
#include "Quillmoor/DynamicBundles/Commands/StartDynamicBundleCommand.h"
#include "Quillmoor/DynamicBundles/DynamicBundleSave.h"
#include "Quillmoor/GameSave/DynamicBundlesSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"

namespace Tarnwick::Quillmoor::DynamicBundles {
namespace {

using GameSave::PlayerSave;
using GameSave::SaveConverter;
using Json = nlohmann::ordered_json;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;

const DateTime Now(2026, 12, 10, 12, 0, 0, 0, DateTimeKind::Utc);

// Throws instead of using an ASSERT macro, because those need a void function; the exception fails
// the calling test and carries the read error.
std::shared_ptr<PlayerSave> Read(const std::string& json) {
    auto read = SaveConverter::FromJson(json);
    if (!read.Ok()) {
        throw std::runtime_error("test save does not read: " + read.Error().ToString());
    }
    return read.Value();
}

// The saved entries as written.
Json Entries(const PlayerSave& save) {
    // Goes through the written text, not the in-memory objects. The `at` lookups throw if the
    // sub-save or its list was not written, so a test that reaches its comparison has already
    // proved that both exist.
    const Json written = Json::parse(SaveConverter::ToJson(save));
    return written.at("dynamicBundlesSave").at("dynamicBundles");
}

// Gives the bare number that the JSON literals splice in as a time value.
std::string Ticks(DateTime time) {
    return std::to_string(time.Ticks());
}

// Taking an rvalue reference lets a test build the command in the call itself.
void Apply(PlayerSave& save, GameSave::IGameSaveCommand&& command) {
    command.Execute(save);
}

TEST(DynamicBundleSaveTest, AnEntryWritesOnlyItsIdentifierAndTheFlagsAndTimesItHas) {
    // Entry "a" spells out three false flags and must lose them on writing, while "c" sets
    // everything and must come back unchanged.
    const auto save = Read(R"({"dynamicBundlesSave":{"dynamicBundles":[)"
                           R"({"identifier":"a","isActive":false,"isBought":false,"hasBeenSeen":false},)"
                           R"({"identifier":"b","hasBeenSeen":true},)"
                           R"({"identifier":"c","isActive":true,"endTime":)" +
                           Ticks(Now) + R"(,"isBought":true,"lastBoughtTime":)" + Ticks(Now) +
                           R"(,"hasBeenSeen":true}]}})");
    EXPECT_EQ(Entries(*save), Json::parse(R"([{"identifier":"a"},{"identifier":"b","hasBeenSeen":true},)"
                                          R"({"identifier":"c","isActive":true,"endTime":)" +
                                          Ticks(Now) + R"(,"isBought":true,"lastBoughtTime":)" + Ticks(Now) +
                                          R"(,"hasBeenSeen":true}])"));
}

TEST(DynamicBundleSaveTest, TimesReadBackAsUtcTicksAndUnknownMembersAreKept) {
    const auto save =
        Read(R"({"dynamicBundlesSave":{"dynamicBundles":[{"identifier":"a","endTime":)" + Ticks(Now) +
             R"(,"lastBoughtTime":)" + Ticks(Now - TimeSpan::FromHours(1)) + R"(,"promo":{"x":1}}]}})");
    // The view is read through the read-only interface; the null fallback turns an absent sub-save
    // into a failed assertion before the view is used.
    const auto view =
        static_cast<const GameSave::IReadOnlyPlayerSave&>(*save).DynamicBundlesSave().GetOrElse(nullptr);
    ASSERT_TRUE(view);
    const auto& entry = view->DynamicBundles()[0];
    const DateTime end = entry.EndTime().GetOrElse(DateTime());
    EXPECT_EQ(end.Ticks(), Now.Ticks());
    EXPECT_EQ(end.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(entry.LastBoughtTime().GetOrElse(DateTime()).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Entries(*save)[0].at("promo"), Json::parse(R"({"x":1})"));
    // A second write and read must change nothing, so the unknown member survives repeated saves.
    EXPECT_EQ(Entries(*Read(SaveConverter::ToJson(*save)))[0], Entries(*save)[0]);
}

TEST(DynamicBundleSaveTest, AFirstStartAppendsOneEntryAndALaterStartChangesOnlyItsStateAndEnd) {
    const auto save = Read("{}");
    Apply(*save, StartDynamicBundleCommand("a", Now));
    EXPECT_EQ(Entries(*save),
              Json::parse(R"([{"identifier":"a","isActive":true,"endTime":)" + Ticks(Now) + "}]"));

    // The purchase leaves "a" inactive, so the marking that follows passes it by; this is why the
    // expected entry has no hasBeenSeen.
    Apply(*save, BuyDynamicBundleCommand("a", Now));
    Apply(*save, MarkAllActiveDynamicBundlesSeenCommand());
    Apply(*save, StartDynamicBundleCommand("b", Now));
    const DateTime later = Now + TimeSpan::FromDays(2);
    // Restarting "a" after "b" was added must reuse the first entry: it keeps its place and its
    // purchase, and its end moves two days on.
    Apply(*save, StartDynamicBundleCommand("a", later));
    EXPECT_EQ(Entries(*save),
              Json::parse(R"([{"identifier":"a","isActive":true,"endTime":)" + Ticks(later) +
                          R"(,"isBought":true,"lastBoughtTime":)" + Ticks(Now) +
                          R"(},{"identifier":"b","isActive":true,"endTime":)" + Ticks(Now) + "}]"));
}

TEST(DynamicBundleSaveTest, APurchaseEndsTheOfferAtThePurchaseTime) {
    const auto save = Read("{}");
    Apply(*save, StartDynamicBundleCommand("a", Now + TimeSpan::FromHours(2)));
    // The offer had two hours left; the purchase replaces that end with Now and drops the active
    // flag.
    Apply(*save, BuyDynamicBundleCommand("a", Now));
    EXPECT_EQ(Entries(*save), Json::parse(R"([{"identifier":"a","endTime":)" + Ticks(Now) +
                                          R"(,"isBought":true,"lastBoughtTime":)" + Ticks(Now) + "}]"));
}

TEST(DynamicBundleSaveTest, APurchaseOrExpiryOfAnUnknownBundleCreatesNothingButTheEmptyList) {
    const auto save = Read("{}");
    Apply(*save, BuyDynamicBundleCommand("a", Now));
    Apply(*save, ExpireDynamicBundleCommand("b"));
    EXPECT_EQ(Entries(*save), Json::array());

    // A save holding a null list gets an empty one, then the start.
    const auto nullList = Read(R"({"dynamicBundlesSave":{"dynamicBundles":null}})");
    // Expiring comes first so that the null list meets a command that has no entry to add.
    Apply(*nullList, ExpireDynamicBundleCommand("a"));
    Apply(*nullList, StartDynamicBundleCommand("a", Now));
    EXPECT_EQ(Entries(*nullList).size(), 1U);
}

TEST(DynamicBundleSaveTest, ExpiryKeepsTheEndAndMarkingSeenTouchesOnlyActiveEntries) {
    const auto save = Read("{}");
    Apply(*save, StartDynamicBundleCommand("a", Now));
    Apply(*save, StartDynamicBundleCommand("b", Now));
    // Expired before the marking, "a" keeps its end time but gains no seen flag; "b" is still
    // active and does.
    Apply(*save, ExpireDynamicBundleCommand("a"));
    Apply(*save, MarkAllActiveDynamicBundlesSeenCommand());
    EXPECT_EQ(Entries(*save), Json::parse(R"([{"identifier":"a","endTime":)" + Ticks(Now) +
                                          R"(},{"identifier":"b","isActive":true,"endTime":)" + Ticks(Now) +
                                          R"(,"hasBeenSeen":true}])"));
}

TEST(DynamicBundleSaveTest, ThePopupTimeIsKeptInTheSubSave) {
    const auto save = Read("{}");
    Apply(*save, SetDynamicBundlesPopupSeenTime(Now));
    const auto view =
        static_cast<const GameSave::IReadOnlyPlayerSave&>(*save).DynamicBundlesSave().GetOrElse(nullptr);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->LastDynamicBundlesPopupTime().GetOrElse(DateTime()), Now);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::DynamicBundles
