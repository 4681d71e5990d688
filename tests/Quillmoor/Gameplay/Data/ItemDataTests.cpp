/*
 * Pins down the rules of board item definitions: identity, copying, the saved record behind an
 * item, chest and generator timers, spawn outputs and reading a table row from JSON. The fixture
 * swaps the device clock for a fake one, and timer tests place a start time in the past relative
 * to it, so the expected seconds are exact. Items are mostly built by the Definition helper, then
 * Init gives them a fresh record whose fields the tests change to reach a given state. State such
 * as waiting or empty is then read back through the item's own queries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/FakeDeviceClock.h"
#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/SaveTestSupport.h"
#include "Quillmoor/Gameplay/Data/GridChanger.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Data/ItemDataExtensions.h"
#include "Quillmoor/Gameplay/Data/ItemsConfig.h"
#include "Quillmoor/Gameplay/Data/ItemsConfigExtensions.h"
#include "Quillmoor/Gameplay/Data/SpawnerAttribute.h"
#include "Quillmoor/Gameplay/Data/StarLevelAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
namespace {

using Board::ItemDataVariables;
using Platform::DateTime;
using Platform::TimeSpan;
using ResourceTypeEnum = SpawnableData::ResourceTypeEnum;

// Sets just the three identity fields; the rest keep their defaults, so a test states whatever
// else it relies on.
std::shared_ptr<ItemData> Definition(const std::string& id, const std::string& type, int level) {
    auto data = std::make_shared<ItemData>();
    data->Identifier = id;
    data->SetType(type);
    data->SetLevel(level);
    return data;
}

class ItemDataTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::DeviceClock::Set(clock_); }
    // The clock is global, so the fake one has to be taken out again or it would stay in force for
    // tests that run afterwards.
    void TearDown() override { Platform::DeviceClock::Reset(); }

    [[nodiscard]] DateTime Now() const { return clock_->UtcNow(); }
    [[nodiscard]] DateTime SecondsAgo(double seconds) const { return Now() - TimeSpan::FromSeconds(seconds); }

    std::shared_ptr<Platform::FakeDeviceClock> clock_ = std::make_shared<Platform::FakeDeviceClock>(
        DateTime(2025, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc));
};

// Level -1 marks an item without a level, whose id is its type, so the identifier "x" is ignored
// there.
TEST_F(ItemDataTest, IdIsTypeWithoutLevelElseIdentifier) {
    EXPECT_EQ(Definition("x", "TeleportToRight", -1)->GetId(), "TeleportToRight");
    EXPECT_EQ(Definition("Tool3", "Tool", 3)->GetId(), "Tool3");
    EXPECT_EQ(Definition("Tool3", "Tool", 3)->ToString(), "Tool3");
}

// "ToolB" equals "Tool3" because both are type "Tool" at level 3, whereas "tool" differs by case
// alone. A null argument gives false.
TEST_F(ItemDataTest, EqualComparesChainAndLevelNotId) {
    const auto tool3 = Definition("Tool3", "Tool", 3);
    EXPECT_TRUE(tool3->Equal(Definition("ToolB", "Tool", 3).get()));
    EXPECT_FALSE(tool3->Equal(Definition("Tool3", "tool", 3).get()));
    EXPECT_FALSE(tool3->Equal(Definition("Tool4", "Tool", 4).get()));
    EXPECT_FALSE(tool3->Equal(nullptr));
}

TEST_F(ItemDataTest, GetItemConfigOfAnIdListedTwiceGivesTheFirst) {
    const auto first = Definition("Dup", "Dup", 1);
    const auto second = Definition("Dup", "Dup", 2);
    const ItemsConfig config({Definition("Other", "Other", 1), first, second});

    const auto found = ItemsConfigExtensions::GetItemConfig(config, "Dup").GetOrElse(nullptr);
    // Compared by pointer, since both entries share the id and only the instance tells which one
    // was found.
    EXPECT_EQ(found.get(), first.get());
    EXPECT_FALSE(ItemsConfigExtensions::GetItemConfig(config, "dup").HasValue());
}

TEST_F(ItemDataTest, CopyFromNullLogsAndKeepsContent) {
    // The capture has to exist before CopyData runs in order to see the error it logs.
    GameSave::Tests::SaveLogCapture log;
    auto copy = Definition("Tool3", "Tool", 3);
    copy->SellPrice = 7;

    copy->CopyData(nullptr);

    ASSERT_EQ(log.Errors().size(), 1U);
    EXPECT_EQ(GameSave::Tests::WithoutCallerLine(log.Errors()[0]),
              "Tried to copy from ItemData from null instance.");
    EXPECT_EQ(copy->GetId(), "Tool3");
    EXPECT_EQ(copy->SellPrice, 7);
}

// CopyData is shallow for these members. A spawnable added through the copy shows up in the
// source, and a count set through the copy's record lands in the board save itself, so changing a
// copy can change saved state.
TEST_F(ItemDataTest, CopySharesTheRecordListsAndAttributesOfItsSource) {
    auto board = GameSave::Tests::ReadSave(R"({"boardSave":{"BoardItems":[{"itemDataName":"Tool3"}]}})");
    const auto savedRecord = board->BoardSave().GetOrElse(nullptr)->BoardItems().at(0);
    auto source = Definition("Tool3", "Tool", 3);
    source->itemDataVariables = savedRecord;
    source->SpawnerAttribute = std::make_shared<SpawnerAttribute>();

    ItemData copy;
    copy.CopyData(source.get());
    copy.GetSpawnables().push_back("Tool1");
    copy.itemDataVariables->itemsRemaining = 4;

    EXPECT_EQ(copy.itemDataVariables.get(), savedRecord.get());
    EXPECT_EQ(board->BoardSave().GetOrElse(nullptr)->BoardItems().at(0)->itemsRemaining, 4);
    EXPECT_EQ(source->GetSpawnables(), std::vector<std::string>{"Tool1"});
    EXPECT_EQ(copy.SpawnerAttribute.get(), source->SpawnerAttribute.get());
}

// Init replaces the record instead of resetting the old one, which matters because CopyData can
// leave several items holding the same record. The new one takes its name and both remaining
// counts from the definition: 8 items and 2 consumes.
TEST_F(ItemDataTest, InitGivesAFreshRecordForTheDefinition) {
    auto generator = Definition("ToolBox1", "ToolBox", 1);
    generator->SetItemCount(8);
    generator->ItemsCountConsume = 2;
    const auto shared = std::make_shared<ItemDataVariables>();
    generator->itemDataVariables = shared;

    generator->Init();

    ASSERT_NE(generator->itemDataVariables, shared);
    EXPECT_EQ(generator->itemDataVariables->itemDataName, "ToolBox1");
    EXPECT_EQ(generator->itemDataVariables->itemsRemaining, 8);
    EXPECT_EQ(generator->itemDataVariables->itemsRemainingConsume, 2);
    EXPECT_TRUE(generator->MintCondition());
}

// OpeningTime is left at its default, and such a chest skips both the unopened and the opening
// state.
TEST_F(ItemDataTest, ChestWithoutOpeningTimeIsOpenedAtOnce) {
    auto chest = Definition("Chest1", "Chest", 1);
    chest->SetIsChest(true);
    chest->Init();

    EXPECT_TRUE(chest->Opened());
    EXPECT_FALSE(chest->Opening());
    EXPECT_FALSE(chest->UnOpenedChest());
}

TEST_F(ItemDataTest, ChestNotYetStartedIsUnopenedAndNotWaiting) {
    auto chest = Definition("Chest2", "Chest", 2);
    chest->SetIsChest(true);
    chest->OpeningTime = 60;
    chest->Init();

    EXPECT_TRUE(chest->UnOpenedChest());
    EXPECT_FALSE(chest->Opened());
    // A chest whose timer has not been started reports 0, not its full 60 seconds, so zero waiting
    // does not mean that it is open.
    EXPECT_EQ(chest->WaitingSeconds(), 0);

    // Setting the start time is what moves the chest from unopened to opening.
    chest->itemDataVariables->opened = SecondsAgo(20.7);
    EXPECT_TRUE(chest->Opening());
    EXPECT_EQ(chest->WaitingSeconds(), 40);  // 20.7 s counts as 20
    // This brings the time since the start to 60.7 s, past the 60 s needed.
    clock_->Advance(TimeSpan::FromSeconds(40));
    EXPECT_TRUE(chest->Opened());
    EXPECT_TRUE(chest->ReadyToSpawn() == !chest->Empty());
}

// The chest's own OpeningTime of 600 must not matter while the bubble flag is set; the countdown
// runs from refillTime instead.
TEST_F(ItemDataTest, BubbleCountsDownSixtySecondsWhateverTheKind) {
    struct Case {
        double age;
        int expected;
    };
    // Elapsed time is cut to whole seconds before the subtraction, so 59.9 counts as 59 and leaves
    // 1. An age of 500 stops at 0 and does not go negative.
    for (const auto& [age, expected] : std::vector<Case>{{0, 60}, {45, 15}, {59.9, 1}, {60, 0}, {500, 0}}) {
        auto chest = Definition("Chest2", "Chest", 2);
        chest->SetIsChest(true);
        chest->OpeningTime = 600;
        chest->Init();
        chest->itemDataVariables->bubble = true;
        chest->itemDataVariables->refillTime = SecondsAgo(age);
        EXPECT_EQ(chest->WaitingSeconds(), expected) << "age " << age;
    }
}

TEST_F(ItemDataTest, GeneratorOnItsLastConsumeStillSpawnsUnlessBlocked) {
    auto generator = Definition("ToolBox1", "ToolBox", 1);
    generator->SetIsSpawner(true);
    generator->Init();
    // No items are left but one consume is, and that remaining consume alone keeps the generator
    // from being empty.
    generator->itemDataVariables->itemsRemaining = 0;
    generator->itemDataVariables->itemsRemainingConsume = 1;

    EXPECT_FALSE(generator->Empty());
    EXPECT_TRUE(generator->OnLastConsume());
    EXPECT_TRUE(generator->ReadyToSpawn());

    // Walks the three flags by member pointer, clearing all of them first so that a single flag is
    // set in each pass and must block by itself.
    for (bool ItemDataVariables::*flag :
         {&ItemDataVariables::webbed, &ItemDataVariables::bubble, &ItemDataVariables::boxed}) {
        generator->itemDataVariables->webbed = false;
        generator->itemDataVariables->bubble = false;
        generator->itemDataVariables->boxed = false;
        (*generator->itemDataVariables).*flag = true;
        EXPECT_TRUE(generator->UsabilityBlocked());
        EXPECT_FALSE(generator->ReadyToSpawn());
    }
    generator->itemDataVariables->itemsRemainingConsume = 0;
    // The last pass left boxed set; clearing it makes emptiness the sole reason why the generator
    // cannot spawn.
    generator->itemDataVariables->boxed = false;
    EXPECT_TRUE(generator->Empty());
    EXPECT_FALSE(generator->ReadyToSpawn());
}

TEST_F(ItemDataTest, RechargingGeneratorWaitsAndSkipTimerEndsIt) {
    auto generator = Definition("ToolBox1", "ToolBox", 1);
    generator->SetIsSpawner(true);
    generator->SetRechargeTime(120);
    generator->Init();
    // With 20 of the 120 recharge seconds gone, 100 remain.
    generator->itemDataVariables->refillTime = SecondsAgo(20);
    EXPECT_EQ(generator->WaitingSeconds(), 100);

    generator->SkipTimer();

    // SkipTimer puts the start 125 s back, which is 5 s beyond the recharge time, so the wait is
    // clearly over.
    EXPECT_EQ(generator->itemDataVariables->refillTime, Now() - TimeSpan::FromSeconds(125));
    EXPECT_EQ(generator->itemDataVariables->opened, DateTime());  // undefined timers stay undefined
    EXPECT_EQ(generator->WaitingSeconds(), 0);

    generator->Consumable = true;
    // A timer started this instant would otherwise give the full 120 seconds, so the 0 comes from
    // Consumable.
    generator->itemDataVariables->refillTime = Now();
    EXPECT_EQ(generator->WaitingSeconds(), 0);  // single-use generators never wait
}

TEST_F(ItemDataTest, DisabledAttributesReadAsAbsentButSpawnerOutputsStayListed) {
    auto generator = Definition("ToolBox1", "ToolBox", 1);
    auto star = std::make_shared<StarLevelAttribute>();
    star->StarLevel = 2;
    // The item keeps the same attribute object, which is why enabling it through star below
    // changes what the accessor returns.
    generator->SetStarLevelAttribute(star);
    EXPECT_FALSE(generator->StarLevelAttribute().HasValue());
    star->SetIsEnabled(true);
    EXPECT_EQ(generator->StarLevelAttribute().Map([](const auto& a) { return a.StarLevel; }).GetOrElse(0), 2);

    generator->SetSpawnables({"a", "b"});
    generator->SetRates({1.0F});
    generator->SpawnerAttribute = std::make_shared<SpawnerAttribute>();
    generator->SpawnerAttribute->Spawns = {SpawnableData("RES_wood", 2, ResourceTypeEnum::Res, 0.5F),
                                           SpawnableData("energy", 1, ResourceTypeEnum::Energy, 0.1F)};

    // Plain ids come first, paired with rates by position, and the attribute's spawns follow. "b"
    // has no second rate to pair with, so it gets rate 0 and amount 1 instead of being dropped.
    // "energy" is listed as an output, yet neither id helper below returns it.
    const auto outputs = generator->Spawnables();
    ASSERT_EQ(outputs.size(), 4U);
    EXPECT_EQ(outputs[0].Identifier(), "a");
    EXPECT_FLOAT_EQ(outputs[0].Rate(), 1.0F);
    EXPECT_EQ(outputs[1].Identifier(), "b");
    EXPECT_FLOAT_EQ(outputs[1].Rate(), 0.0F);
    EXPECT_EQ(outputs[1].Amount(), 1);
    EXPECT_EQ(outputs[2].Identifier(), "RES_wood");
    EXPECT_EQ(ItemDataExtensions::GetSpawnableItemIDs(*generator), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ItemDataExtensions::GetSpawnableResourcesIDs(*generator), std::vector<std::string>{"RES_wood"});
}

// The remaining letters are left as they are, so the inner capital of "toolBox" survives, and an
// empty name stays empty.
TEST_F(ItemDataTest, TypeNameInUpperRaisesOnlyTheFirstLetter) {
    EXPECT_EQ(ItemData::GetTypeNameInUpper("toolBox"), "ToolBox");
    EXPECT_EQ(ItemData::GetTypeNameInUpper(""), "");
    EXPECT_EQ(Definition("x", "cleaning", 1)->GetTypeNameInUpper(), "Cleaning");
}

TEST_F(ItemDataTest, TableRowReadsMembersListsAndAttributes) {
    const auto row = Platform::Json::FromJson<ItemData>(R"({
        "Identifier": "ToolBox2", "Type": "ToolBox", "Level": 2, "IsSpawner": true, "ItemCount": 10,
        "Spawnables": ["Tool1", "Tool2"], "Rates": [3, 1],
        "StarLevelAttribute": {"IsEnabled": true, "StarLevel": 1},
        "GridChanger": {"IsEnabled": false, "TargetGridIndex": 1}})");
    // Stops here with the parser's message, so Value() is not read from a failed result.
    ASSERT_TRUE(row.Ok()) << row.Error().ToString();
    const ItemData& data = row.Value();
    EXPECT_EQ(data.GetId(), "ToolBox2");
    EXPECT_TRUE(data.IsSpawner());
    EXPECT_EQ(data.ItemCount(), 10);
    EXPECT_EQ(data.GetSpawnables().size(), 2U);
    EXPECT_TRUE(data.StarLevelAttribute().HasValue());
    // The GridChanger field shows the attribute object even when disabled, unlike the
    // StarLevelAttribute accessor, which hides a disabled one.
    ASSERT_NE(data.GridChanger, nullptr);
    EXPECT_FALSE(data.GridChanger->IsEnabled());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Data
