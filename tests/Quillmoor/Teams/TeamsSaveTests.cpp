/*
 * Tests how the teams part of a player save is created, changed, written to JSON and read back. A
 * save is read from JSON text, changed through a command as the game would do it, and then checked
 * twice: on the written document, for exact keys and values, and on a second save read from that
 * text, through the read-only interface. Going through the text shows that a value was really
 * stored and not just held in memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/TeamsSave.h"
#include "Quillmoor/Teams/SetLastSeenEnergyWaveDateTimeCommand.h"
#include "Quillmoor/Teams/TeamsCommandBase.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

using GameSave::PlayerSave;
using GameSave::SaveConverter;
using Json = nlohmann::ordered_json;

// Throwing here ends the test with the converter's own error text, so callers can use the result
// without checking it.
std::shared_ptr<PlayerSave> Read(const std::string& json) {
    auto read = SaveConverter::FromJson(json);
    if (!read.Ok()) {
        throw std::runtime_error("test save does not read: " + read.Error().ToString());
    }
    return read.Value();
}

// The written teams sub-save, null when it is not written.
Json WrittenTeams(const PlayerSave& save) {
    // Null and an empty object are different answers: null says there is no sub-save, {} says
    // there is one whose members are all at their defaults.
    const Json document = Json::parse(SaveConverter::ToJson(save));
    return document.contains("teamsSave") ? document["teamsSave"] : Json();
}

const IReadOnlyTeamsSave& ReadTeams(const PlayerSave& save) {
    // The cast picks the read-only view of the sub-save, since PlayerSave has a TeamsSave of its
    // own. The reference returned points at what the save holds, so the save must outlive it.
    const auto view = static_cast<const GameSave::IReadOnlyPlayerSave&>(save).TeamsSave().GetOrElse(nullptr);
    if (!view) {
        throw std::runtime_error("no teams sub-save");
    }
    return *view;
}

// A teams command that changes what the test says.
class ChangeTeamsCommand final : public TeamsCommandBase {
public:
    explicit ChangeTeamsCommand(std::function<void(TeamsSave&)> change) : change_(std::move(change)) {}

protected:
    void Execute(TeamsSave& teamsSave) override { change_(teamsSave); }

private:
    std::function<void(TeamsSave&)> change_;
};

void Change(PlayerSave& save, std::function<void(TeamsSave&)> change) {
    ChangeTeamsCommand command(std::move(change));
    // Execute(TeamsSave&) in the derived class is protected and hides the inherited overload that
    // takes a whole save, so the call has to go through the interface.
    static_cast<GameSave::IGameSaveCommand&>(command).Execute(save);
}

TEST(TeamsSaveTest, ACommandCreatesTheSubSaveAndANeverWrittenSaveHasNoFeedTime) {
    const auto save = Read("{}");
    ASSERT_FALSE(save->TeamsSave().HasValue());

    // The change does nothing on purpose: running the command is enough to create the sub-save.
    Change(*save, [](TeamsSave&) {});

    EXPECT_EQ(WrittenTeams(*save), Json::object()) << "defaults are left out";
    EXPECT_FALSE(ReadTeams(*save).TimelineMessagesLastSeen().HasValue());
    EXPECT_FALSE(ReadTeams(*save).HasSeenTeamsTeaserTutorial());
}

TEST(TeamsSaveTest, EachTutorialFlagIsWrittenUnderItsOwnKeyAndReadBack) {
    // Pairs each JSON key with its setter and getter, so that a flag wired to another flag's key
    // or member shows up below.
    struct Flag {
        const char* key;
        std::function<void(TeamsSave&)> set;
        std::function<bool(const IReadOnlyTeamsSave&)> get;
    };
    const std::vector<Flag> flags = {
        {"hasSeenTeamsTeaserTutorial", [](TeamsSave& s) { s.SetHasSeenTeamsTeaserTutorial(true); },
         [](const IReadOnlyTeamsSave& s) { return s.HasSeenTeamsTeaserTutorial(); }},
        {"hasSeenTeamsLaunchTutorial", [](TeamsSave& s) { s.SetHasSeenTeamsLaunchTutorial(true); },
         [](const IReadOnlyTeamsSave& s) { return s.HasSeenTeamsLaunchTutorial(); }},
        {"hasSeenTeamsIntroTutorial", [](TeamsSave& s) { s.SetHasSeenTeamsIntroTutorial(true); },
         [](const IReadOnlyTeamsSave& s) { return s.HasSeenTeamsIntroTutorial(); }},
        {"hasSeenTeamsSearchTutorial", [](TeamsSave& s) { s.SetHasSeenTeamsSearchTutorial(true); },
         [](const IReadOnlyTeamsSave& s) { return s.HasSeenTeamsSearchTutorial(); }},
        {"hasSeenTeamsCreateTutorial", [](TeamsSave& s) { s.SetHasSeenTeamsCreateTutorial(true); },
         [](const IReadOnlyTeamsSave& s) { return s.HasSeenTeamsCreateTutorial(); }},
        {"hasSeenTeamsManagementTutorial", [](TeamsSave& s) { s.SetHasSeenTeamsManagementTutorial(true); },
         [](const IReadOnlyTeamsSave& s) { return s.HasSeenTeamsManagementTutorial(); }},
    };
    for (const Flag& flag : flags) {
        SCOPED_TRACE(flag.key);
        const auto save = Read("{}");
        Change(*save, flag.set);

        // Equality with a one-member object also proves that no other flag was written.
        EXPECT_EQ(WrittenTeams(*save), Json({{flag.key, true}}));
        const auto reread = Read(SaveConverter::ToJson(*save));
        for (const Flag& other : flags) {
            // This compares pointers, not text. It works because both sides come from the same
            // vector, where an entry's key has the same address each time and different keys have
            // different ones.
            EXPECT_EQ(other.get(ReadTeams(*reread)), other.key == flag.key) << other.key;
        }
    }
}

TEST(TeamsSaveTest, TheFeedTimeIsStoredAsTicksReadAsUtcAndRemovedByNone) {
    // The Local kind is deliberate: the ticks are stored without conversion and read back labelled
    // UTC, so 21:30:05.250 local returns as 21:30:05.250 UTC. The 250 milliseconds show that
    // fractions of a second are kept.
    const Platform::DateTime seen(2026, 12, 29, 21, 30, 5, 250, Platform::DateTimeKind::Local);
    const auto save = Read("{}");
    Change(*save, [&](TeamsSave& s) { s.SetTimelineMessagesLastSeen(seen); });

    EXPECT_EQ(WrittenTeams(*save), Json({{"timelineMessagesLastSeen", seen.Ticks()}}));
    const auto reread = Read(SaveConverter::ToJson(*save));
    const auto read = ReadTeams(*reread).TimelineMessagesLastSeen();
    ASSERT_TRUE(read.HasValue());
    EXPECT_EQ(read.GetOrElse({}).Ticks(), seen.Ticks());
    EXPECT_EQ(read.GetOrElse({}).Kind(), Platform::DateTimeKind::Utc);

    // The empty option takes the key out of the document; it does not write a null.
    Change(*reread, [](TeamsSave& s) { s.SetTimelineMessagesLastSeen({}); });
    EXPECT_EQ(WrittenTeams(*reread), Json::object());
    EXPECT_FALSE(ReadTeams(*reread).TimelineMessagesLastSeen().HasValue());
}

TEST(TeamsSaveTest, MembersItDoesNotKnowSurviveALoadAndAWrite) {
    const Json teams = {{"hasSeenTeamsIntroTutorial", true},
                        {"energyWaveSave", {{"lastCollected", 42}}},
                        {"giftingSave", {{"requests", Json::array({"a", "b"})}}},
                        {"fromANewerGame", "kept"}};
    const auto save = Read(Json({{"teamsSave", teams}}).dump());

    Change(*save, [](TeamsSave& s) { s.SetHasSeenTeamsSearchTutorial(true); });

    Json expected = teams;
    expected["hasSeenTeamsSearchTutorial"] = true;
    const Json written = WrittenTeams(*save);
    // Size and members are compared separately because equality of ordered_json also depends on
    // the order of keys. Four members were loaded and one was set, so five must be written.
    EXPECT_EQ(written.size(), expected.size()) << written.dump();
    for (const auto& [key, value] : expected.items()) {
        // A key that was not written reads as null here and fails, since no expected value is
        // null.
        EXPECT_EQ(written.value(key, Json()), value) << key;
    }
}

TEST(TeamsSaveTest, TheEnergyWavesSeenMarkIsCreatedWithItsRecordAndKeepsUnknownMembers) {
    const auto save = Read(R"({"teamsSave":{"energyWaveSave":{"fromANewerGame":7}}})");
    const Platform::DateTime seen(2026, 12, 30, 7, 0, 0, 0, Platform::DateTimeKind::Utc);
    SetLastSeenEnergyWaveDateTimeCommand command(seen);
    static_cast<GameSave::IGameSaveCommand&>(command).Execute(*save);
    // Key order counts in this comparison: the known member comes first, the unknown one after it.
    EXPECT_EQ(WrittenTeams(*save)["energyWaveSave"],
              Json({{"lastSeenDateTime", seen.Ticks()}, {"fromANewerGame", 7}}));
    const auto reread = Read(SaveConverter::ToJson(*save));
    const auto record = ReadTeams(*reread).EnergyWaveSave().GetOrElse(nullptr);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->LastSeenDateTime().GetOrElse({}), seen);

    // A save without the record gets one from the command; none stores a fresh, empty record.
    const auto fresh = Read("{}");
    EXPECT_FALSE(static_cast<const GameSave::IReadOnlyPlayerSave&>(*fresh).TeamsSave().HasValue());
    // The same command object runs again on a second save, this time creating both the teams
    // sub-save and the wave record inside it.
    static_cast<GameSave::IGameSaveCommand&>(command).Execute(*fresh);
    EXPECT_EQ(WrittenTeams(*fresh)["energyWaveSave"]["lastSeenDateTime"], seen.Ticks());
    // Unlike the feed time, whose key disappears when it is set to none, the record stays in the
    // document as an empty object.
    Change(*fresh, [](TeamsSave& s) { s.SetEnergyWaveSave({}); });
    EXPECT_EQ(WrittenTeams(*fresh)["energyWaveSave"], Json::object());
    EXPECT_FALSE(ReadTeams(*fresh).EnergyWaveSave().GetOrElse(nullptr)->LastSeenDateTime().HasValue());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams
