/*
 * Checks how running and ended events are loaded, changed by commands and written back. The
 * sub-save holds two generations of lists: ActiveEvents and PastEvents are the older pair,
 * activeEventsV2 and pastEventsV2 the pair that the start, complete, refresh and clear commands
 * work on. Tests build a document from JSON or through commands, then compare the text of the
 * sub-save, in which all four lists appear even when empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FeatureSaveTestSupport.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/Events/ClearEventsCommand.h"
#include "Quillmoor/GameSave/Commands/Events/CompleteEventCommand.h"
#include "Quillmoor/GameSave/Commands/Events/RefreshEventCommand.h"
#include "Quillmoor/GameSave/Commands/Events/StartEventCommand.h"
#include "Quillmoor/GameSave/Events/EventsSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "SaveTestSupport.h"

namespace Tarnwick::Quillmoor::GameSave::Events {
namespace {

using Platform::DateTime;
using Tests::Apply;
using Tests::ReadSave;
using Tests::SubSaveJson;
using Tests::View;
namespace Commands = General::Commands::Events;

// A scheduled window, as the controller hands it to the commands.
EventSave Window(const std::string& identifier, DateTime start, DateTime end) {
    EventSave window;
    window.SetIdentifier(identifier);
    window.SetStartTime(start);
    window.SetEndTime(end);
    return window;
}

// Written as 2023-11-14T22:13:20, the text repeated in the expected strings below; the end is
// exactly seven days later.
const DateTime kFairStart(2023, 11, 14, 22, 13, 20);
const DateTime kFairEnd(2023, 11, 21, 22, 13, 20);

// Loading moves the entry from the older list to activeEventsV2, keeps its times and replaces its
// identifier with a readable name. The older list is then written empty, so the event is not held
// twice.
TEST(EventsSaveTest, AnOldRunningEventLoadsUnderItsNameInTheCurrentList) {
    const auto save = ReadSave(
        R"({"eventsSave":{"ActiveEvents":[{"StartTime":"2021-10-20T00:00:00","EndTime":"2021-11-03T00:00:00",)"
        R"("Identifier":"9f5899d7-3ca0-41fc-a01c-ae565784102c"}]}})");
    EXPECT_EQ(SubSaveJson(*save, "eventsSave"),
              R"({"ActiveEvents":[],"PastEvents":[],"activeEventsV2":[{"StartTime":"2021-10-20T00:00:00",)"
              R"("EndTime":"2021-11-03T00:00:00","Identifier":"Halloween21"}],"pastEventsV2":[]})");
    const auto view = View(*save).EventsSave().GetOrElse(nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ActiveEvents().Count(), 1u);
    EXPECT_EQ(view->ActiveEvents()[0].Identifier(), "Halloween21");
    EXPECT_TRUE(view->PastEvents().Empty());
}

// The end time carries half a second, which must come back as .5 without padding, while whole
// seconds have no fraction at all. Stars belongs to one event and Season to the sub-save, so both
// levels keep what they do not know.
TEST(EventsSaveTest, TimesAreWrittenWithoutZoneAndUnknownMembersSurviveALoadAndAWrite) {
    const std::string written =
        R"({"ActiveEvents":[],"PastEvents":[],"activeEventsV2":[{"StartTime":"2023-11-14T22:13:20",)"
        R"("EndTime":"2023-11-21T22:13:20.5","Identifier":"Fair","Stars":3}],"pastEventsV2":[],"Season":"winter"})";
    const auto save = ReadSave(R"({"eventsSave":)" + written + "}");
    EXPECT_EQ(SubSaveJson(*save, "eventsSave"), written);
    const auto& fair = View(*save).EventsSave().GetOrElse(nullptr)->ActiveEvents()[0];
    EXPECT_EQ(fair.StartTime(), kFairStart);
    EXPECT_EQ(fair.StartTime().Kind(), Platform::DateTimeKind::Unspecified);
}

TEST(EventsSaveTest, ASaveWithoutEventsReadsAsNoneUntilAnEventsCommandCreatesTheSubSave) {
    PlayerSave save;
    EXPECT_FALSE(View(save).EventsSave().HasValue());
    // No event named Fair is running, so refreshing creates the sub-save with its four lists but
    // does not start the event.
    Apply(Commands::RefreshEventCommand("Fair", Window("Fair", kFairStart, kFairEnd)), save);
    EXPECT_EQ(SubSaveJson(save, "eventsSave"),
              R"({"ActiveEvents":[],"PastEvents":[],"activeEventsV2":[],"pastEventsV2":[]})");
}

// New events go to the end of the list: Spring was started first and stays in front of Fair.
TEST(EventsSaveTest, StartingSavesTheScheduledWindowAfterTheRunningOnes) {
    PlayerSave save;
    Apply(Commands::StartEventCommand(Window("Spring", kFairStart, kFairEnd)), save);
    Apply(Commands::StartEventCommand(Window("Fair", kFairStart, kFairEnd)), save);
    EXPECT_EQ(SubSaveJson(save, "eventsSave"),
              R"({"ActiveEvents":[],"PastEvents":[],"activeEventsV2":[)"
              R"({"StartTime":"2023-11-14T22:13:20","EndTime":"2023-11-21T22:13:20","Identifier":"Spring"},)"
              R"({"StartTime":"2023-11-14T22:13:20","EndTime":"2023-11-21T22:13:20","Identifier":"Fair"}],)"
              R"("pastEventsV2":[]})");
}

// Both Fair entries leave the running list, but only the one that started on 14 November is added,
// after Old, to the ended list. The one of 15 November is dropped.
TEST(EventsSaveTest, CompletingRemovesEveryRunningEntryOfTheIdentifierAndKeepsTheFirstAsEnded) {
    const auto save = ReadSave(R"({"eventsSave":{"activeEventsV2":[
        {"Identifier":"Fair","StartTime":"2023-11-14T22:13:20"},{"Identifier":"Spring"},
        {"Identifier":"Fair","StartTime":"2023-11-15T00:00:00"}],"pastEventsV2":[{"Identifier":"Old"}]}})");
    Apply(Commands::CompleteEventCommand("Fair"), *save);
    EXPECT_EQ(
        SubSaveJson(*save, "eventsSave"),
        R"({"ActiveEvents":[],"PastEvents":[],"activeEventsV2":[{"Identifier":"Spring"}],)"
        R"("pastEventsV2":[{"Identifier":"Old"},{"StartTime":"2023-11-14T22:13:20","Identifier":"Fair"}]})");

    const std::string before = SubSaveJson(*save, "eventsSave");
    // None of these is running: Fair has just ended, Old is in the ended list only, fair differs
    // in case and Nobody is unknown. Completing them must not add a second ended entry or change
    // anything else.
    for (const char* notRunning : {"Fair", "Old", "fair", "Nobody"}) {
        Apply(Commands::CompleteEventCommand(notRunning), *save);
        EXPECT_EQ(SubSaveJson(*save, "eventsSave"), before) << notRunning;
    }
}

// One refresh reaches both lists but stops at the first match in each, so the second running Fair
// stays without times.
TEST(EventsSaveTest, RefreshingSetsTheTimesOfTheFirstRunningAndTheFirstEndedEntry) {
    const auto save =
        ReadSave(R"({"eventsSave":{"activeEventsV2":[{"Identifier":"Fair"},{"Identifier":"Fair"}],
        "pastEventsV2":[{"Identifier":"Fair"},{"Identifier":"Spring"}]}})");
    Apply(Commands::RefreshEventCommand("Fair", Window("Fair", kFairStart, kFairEnd)), *save);
    const std::string fair =
        R"({"StartTime":"2023-11-14T22:13:20","EndTime":"2023-11-21T22:13:20","Identifier":"Fair"})";
    EXPECT_EQ(SubSaveJson(*save, "eventsSave"), R"({"ActiveEvents":[],"PastEvents":[],"activeEventsV2":[)" +
                                                    fair +
                                                    R"(,{"Identifier":"Fair"}],)"
                                                    R"("pastEventsV2":[)" +
                                                    fair + R"(,{"Identifier":"Spring"}]})");

    const std::string before = SubSaveJson(*save, "eventsSave");
    // Summer is in neither list, so nothing may be added for it.
    Apply(Commands::RefreshEventCommand("Summer", Window("Summer", kFairStart, kFairEnd)), *save);
    EXPECT_EQ(SubSaveJson(*save, "eventsSave"), before);
}

TEST(EventsSaveTest, ClearingForgetsRunningAndEndedEventsButLeavesTheOlderLists) {
    auto save = std::make_shared<PlayerSave>();
    auto events = std::make_shared<EventsSave>();
    // One entry in the older list shows that clearing passes it by: its size must still be 1
    // afterwards.
    events->activeEvents.push_back(std::make_shared<EventModel>());
    events->activeEventsV2.push_back(std::make_shared<EventSave>(Window("Fair", kFairStart, kFairEnd)));
    events->pastEventsV2.push_back(std::make_shared<EventSave>(Window("Spring", kFairStart, kFairEnd)));
    // The test keeps its own pointer to the sub-save, so the checks below look at the lists
    // directly rather than at written text.
    save->SetEventsSave(events);
    Apply(Commands::ClearEventsCommand(), *save);
    EXPECT_EQ(events->activeEvents.size(), 1u);
    EXPECT_TRUE(events->activeEventsV2.empty());
    EXPECT_TRUE(events->pastEventsV2.empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::Events
