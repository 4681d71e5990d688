/*
 * Parses player saves from JSON text, changes them with the gifting commands and checks the result
 * from two sides: the JSON that is written and the read-only view. Saves come from Read, commands
 * run through Apply, and WrittenGifting and ReadGifting then look at the same save. Several tests
 * write the save out and parse it again, so that what they check has survived storage. No state is
 * shared between tests, as each one parses its own save.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/IGameSaveCommand.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/GameSave/TeamsSave.h"
#include "Quillmoor/Teams/Gifting/MarkTeamsGiftingRequestPopupTutorialSeenCommand.h"
#include "Quillmoor/Teams/Gifting/SetTeamsGiftingLastHelpRequestSentCommand.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

using GameSave::PlayerSave;
using GameSave::SaveConverter;
using Json = nlohmann::ordered_json;

// Throws on a save that does not parse, so callers can use the returned pointer without checking
// it and the test ends with the parser's message.
std::shared_ptr<PlayerSave> Read(const std::string& json) {
    auto read = SaveConverter::FromJson(json);
    if (!read.Ok()) {
        throw std::runtime_error("test save does not read: " + read.Error().ToString());
    }
    return read.Value();
}

// The written gifting record, null when it is not written.
Json WrittenGifting(const PlayerSave& save) {
    // Both members are tested before they are indexed, because indexing a const JSON object with a
    // missing key is undefined behaviour.
    const Json document = Json::parse(SaveConverter::ToJson(save));
    return document.contains("teamsSave") && document["teamsSave"].contains("giftingSave")
               ? document["teamsSave"]["giftingSave"]
               : Json();
}

// The gifting record as features read it; null when there is none.
std::shared_ptr<const IReadOnlyTeamsGiftingSave> ReadGifting(const PlayerSave& save) {
    // The cast picks the read-only interface's view of the teams section, and a missing section
    // gives null instead of being dereferenced.
    const auto teams = static_cast<const GameSave::IReadOnlyPlayerSave&>(save).TeamsSave().GetOrElse(nullptr);
    return teams ? teams->GiftingSave().GetOrElse(nullptr) : nullptr;
}

// Taking an rvalue reference lets a test pass a temporary command, which runs at once on the given
// save.
void Apply(PlayerSave& save, GameSave::IGameSaveCommand&& command) {
    command.Execute(save);
}

TEST(TeamsGiftingSaveTest, AFreshSaveHasNoGiftingRecordUntilACommandCreatesIt) {
    const auto save = Read("{}");
    EXPECT_EQ(ReadGifting(*save), nullptr);

    Apply(*save, MarkTeamsGiftingRequestPopupTutorialSeenCommand());

    // Comparing the whole record also proves that the members not yet set are left out, not
    // written as null.
    EXPECT_EQ(WrittenGifting(*save), Json({{"hasSeenRequestPopupTutorial", true}}));
    const auto gifting = ReadGifting(*Read(SaveConverter::ToJson(*save)));
    ASSERT_TRUE(gifting);
    EXPECT_TRUE(gifting->HasSeenRequestPopupTutorial());
    EXPECT_FALSE(gifting->LastHelpRequestTime().HasValue());
    EXPECT_FALSE(gifting->RecommendedItems().HasValue());
}

TEST(TeamsGiftingSaveTest, TheLastRequestTimeIsStoredAsTicksReadAsUtcAndRemovedByNone) {
    const Platform::DateTime asked(2026, 12, 30, 10, 0, 0, 0, Platform::DateTimeKind::Utc);
    const auto save = Read("{}");
    Apply(*save, SetTeamsGiftingLastHelpRequestSentCommand(asked));

    // The stored value is the plain tick number, with no text form and no kind beside it; the UTC
    // kind checked below is supplied on reading.
    EXPECT_EQ(WrittenGifting(*save), Json({{"lastHelpRequestTime", asked.Ticks()}}));
    const auto reread = Read(SaveConverter::ToJson(*save));
    const auto time = ReadGifting(*reread)->LastHelpRequestTime();
    ASSERT_TRUE(time.HasValue());
    EXPECT_EQ(time.GetOrElse({}).Ticks(), asked.Ticks());
    EXPECT_EQ(time.GetOrElse({}).Kind(), Platform::DateTimeKind::Utc);

    // An empty option clears the time. The record itself stays, as an empty object.
    Apply(*reread, SetTeamsGiftingLastHelpRequestSentCommand({}));
    EXPECT_EQ(WrittenGifting(*reread), Json::object()) << "the member is gone, not null";
    EXPECT_FALSE(ReadGifting(*reread)->LastHelpRequestTime().HasValue());
}

TEST(TeamsGiftingSaveTest, ATimeWrittenAsIsoTextIsReadAndAnUnreadableOneReadsAsNone) {
    const auto iso = Read(R"({"teamsSave":{"giftingSave":{"lastHelpRequestTime":"2026-12-30T10:00:00Z"}}})");
    const auto time = ReadGifting(*iso)->LastHelpRequestTime();
    ASSERT_TRUE(time.HasValue());
    EXPECT_EQ(time.GetOrElse({}).Ticks(),
              Platform::DateTime(2026, 12, 30, 10, 0, 0, 0, Platform::DateTimeKind::Utc).Ticks());

    // One unreadable member must not cost the others: the time reads as none while the flag beside
    // it keeps its true.
    const auto spoiled = Read(R"({"teamsSave":{"giftingSave":{"lastHelpRequestTime":"yesterday-ish",
        "hasSeenRequestPopupTutorial":true}}})");
    const auto gifting = ReadGifting(*spoiled);
    ASSERT_TRUE(gifting);
    EXPECT_FALSE(gifting->LastHelpRequestTime().HasValue());
    EXPECT_TRUE(gifting->HasSeenRequestPopupTutorial()) << "the rest of the record reads";
}

TEST(TeamsGiftingSaveTest, MembersItDoesNotKnowSurviveInTheRecordAndInTheOffer) {
    // "fourth" and "streak" are the members the reader has no accessor for here, one inside the
    // offer and one at the top of the record.
    const Json gifting = {
        {"lastHelpRequestTime", 639'000'000'000'000'000},
        {"recommendedItems",
         {{"first", "Tool3"}, {"second", "Gem1"}, {"third", "Tool2"}, {"fourth", "from a newer game"}}},
        {"hasSeenRequestPopupTutorial", true},
        {"streak", {{"days", 3}}}};
    const auto save = Read(Json({{"teamsSave", {{"giftingSave", gifting}}}}).dump());

    const auto offer = ReadGifting(*save)->RecommendedItems().GetOrElse(nullptr);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->FirstItemId() + " " + offer->SecondItemId() + " " + offer->ThirdItemId(),
              "Tool3 Gem1 Tool2");

    // The flag is already true, so the command has no value to change and the record should come
    // out as it went in.
    Apply(*save, MarkTeamsGiftingRequestPopupTutorialSeenCommand());
    const Json written = WrittenGifting(*save);
    // The loop below visits the expected keys alone, so the size check is what catches a member
    // that was added.
    EXPECT_EQ(written.size(), gifting.size()) << written.dump();
    for (const auto& [key, value] : gifting.items()) {
        // A lost member reads as null here and fails the comparison under its key, instead of
        // throwing and hiding the remaining ones.
        EXPECT_EQ(written.value(key, Json()), value) << key;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Gifting
