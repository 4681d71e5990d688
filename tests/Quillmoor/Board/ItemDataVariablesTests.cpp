/*
 * Pins down the JSON text of a board record by writing and reading it with the save's own
 * converter settings. Whole strings are compared, so member order and left-out members count too.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/SaveConverter.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

std::string Write(const ItemDataVariables& record) {
    return Platform::Json::ToJson(record, GameSave::SaveConverter::Settings());
}

// A failed read marks the test as failed but still returns a new record, so the caller never
// touches a missing value.
ItemDataVariables Read(const std::string& json) {
    auto read = Platform::Json::FromJson<ItemDataVariables>(json, GameSave::SaveConverter::Settings());
    EXPECT_TRUE(read.Ok());
    return read.Ok() ? read.Value() : ItemDataVariables();
}

TEST(ItemDataVariablesTest, ANewRecordIsAnEmptySlotWithOnlyItsName) {
    const ItemDataVariables record;
    // Members at their default are left out; the name is written even when empty.
    EXPECT_EQ(Write(record), R"({"itemDataName":""})");
    EXPECT_TRUE(record.Empty());
    EXPECT_TRUE(record.IsEmpty());
    EXPECT_TRUE(Read(Write(record)).Empty());
}

TEST(ItemDataVariablesTest, BubbleReasonIsSavedAsItsNumber) {
    ItemDataVariables record;
    record.itemDataName = "Tool1";
    record.bubble = true;
    record.bubbleReason = BubbleReason::CreatorRandomBubble;
    // The number is what the save holds, so renumbering the enumerators would change the meaning
    // of existing saves.
    EXPECT_EQ(Write(record), R"({"itemDataName":"Tool1","bubble":true,"bubbleReason":2})");
}

TEST(ItemDataVariablesTest, UnknownMembersRoundTrip) {
    // The record has no futureFlag member, yet it must come back unchanged, nested values
    // included.
    const std::string json = R"({"itemDataName":"Tool1","itemsRemaining":3,"futureFlag":{"a":[1,2]}})";
    EXPECT_EQ(Write(Read(json)), json);
}

// A record with no name at all (null) is not an empty slot; a missing member keeps the new record's
// empty name, as the save reads every member.
TEST(ItemDataVariablesTest, ARecordWithoutANameIsNotEmpty) {
    const auto record = Read(R"({"itemDataName":null,"itemsRemaining":2})");
    EXPECT_FALSE(record.itemDataName.has_value());
    EXPECT_FALSE(record.Empty());
    EXPECT_FALSE(record.IsEmpty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
