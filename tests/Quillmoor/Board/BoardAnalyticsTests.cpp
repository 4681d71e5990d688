/*
 * Checks the board census that BoardAnalyticsController sends: which webbed items, energy items
 * and creators it counts, and when it goes out. Items are placed on the fixture's real board,
 * which Census writes to the save before asking for the event, because some counts are taken from
 * there. The controller reaches the board through an ItemAggregateProxy and sends to a recorder
 * that the tests read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Di/BindingBuilder.h"
#include "Quillmoor/Backpack/BackpackSave.h"
#include "Quillmoor/Board/BoardAnalyticsController.h"
#include "Quillmoor/Board/IAreaDataConfig.h"
#include "Quillmoor/Board/ReportedLevels.h"
#include "Quillmoor/Gameplay/Data/StarLevelAttribute.h"
#include "Quillmoor/Items/ItemAggregateProxy.h"
#include "Quillmoor/PlayerLoop/IApplicationPauseChangedEngineEventMediator.h"
#include "Support/BoardFixture.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

// Hands out its own event, so a test can raise pause (true) and resume (false) directly.
class PauseEvents final : public PlayerLoop::IApplicationPauseChangedEngineEventMediator {
public:
    [[nodiscard]] Platform::Event<bool>& OnApplicationPauseChanged() override { return changed; }
    Platform::Event<bool> changed;
};

// Columns 0-1, rows 0-2 of board 0: cells 0-2 and 9-11.
class ClosedArea final : public IAreaDataConfig {
public:
    [[nodiscard]] int32_t StartX() const override { return 0; }
    [[nodiscard]] int32_t StartY() const override { return 0; }
    [[nodiscard]] int32_t Width() const override { return 2; }
    [[nodiscard]] int32_t Height() const override { return 3; }
    // The area is closed while fewer than 2 areas are opened in the save, and a test opens it by
    // storing 2.
    [[nodiscard]] int32_t AreaLevel() const override { return 2; }
    [[nodiscard]] int32_t UnlockLevel() const override { return 5; }
};

// The census over the real board, counted through the game's item aggregate from the board and the save.
class BoardAnalyticsTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Define("Tool1", "Tool", 1);
        Define("TeleportToRight", "TeleportToRight", -1);
        Define("Energy3", "Energy", 3);
        // Two creators that differ in whether their star level is enabled, so that the count must
        // look at the flag and not just at the presence of the attribute.
        for (const bool enabled : {true, false}) {
            Define(enabled ? "Creator1" : "Creator2", enabled ? "Creator" : "OldCreator", 1,
                   [enabled](ItemData& d) {
                       auto star = std::make_shared<Gameplay::Data::StarLevelAttribute>();
                       star->SetIsEnabled(enabled);
                       d.SetStarLevelAttribute(star);
                   });
        }
        proxy = std::make_shared<Items::ItemAggregateProxy>(saveController);
        // The fixture keeps ownership of the manager; the proxy gets a pointer that does not
        // delete it.
        proxy->RegisterInstance(Platform::Di::NonOwning(&Manager()));
        backpack = std::make_shared<Backpack::BackpackSave>();
        saveController->Document().SetBackpackSave(backpack);
        controller = std::make_shared<BoardAnalyticsController>(
            pause, proxy, services.itemSettingsAggregate, analytics, saveController,
            std::vector<std::shared_ptr<IAreaDataConfig>>{std::make_shared<ClosedArea>()});
    }

    // Writes the board as it is, so the counts from the save see it.
    std::shared_ptr<const IBoardDataAnalyticsEvent> Census() {
        Manager().BoardChangedInAnyWay();
        // Cleared after the board is written, so that the one expected event is the one sent by
        // the next line. If none was sent, the expectation fails and the result is null.
        analytics->Clear();
        controller->SendBoardDataSignal();
        const auto sent = analytics->EventsOf<IBoardDataAnalyticsEvent>();
        EXPECT_EQ(sent.size(), 1U);
        return sent.empty() ? nullptr : sent.front();
    }
    Item& Webbed(int32_t index, const std::string& id) {
        auto& cell = Place(index, id);
        // The flag is set straight on the cell's record, after the item is placed. The save learns
        // of it when Census writes the board.
        RecordAt(index).webbed = true;
        return cell;
    }

    std::shared_ptr<PauseEvents> pause = std::make_shared<PauseEvents>();
    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> analytics =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    std::shared_ptr<Items::ItemAggregateProxy> proxy;
    std::shared_ptr<Backpack::BackpackSave> backpack;
    std::shared_ptr<BoardAnalyticsController> controller;
};

// Cells run down the columns, nine to a column: 30 is column 3, row 3, outside the area, while 1
// is column 0, row 1, inside it. The first census counts only cell 30, since the webbed teleport
// at 31 is left out. Opening the area adds cell 1, which makes 2.
TEST_F(BoardAnalyticsTest, OnlyWebbedItemsAPlayerCanSeeCountAsWebbed) {
    Webbed(30, "Tool1");
    Webbed(31, "TeleportToRight");
    Webbed(1, "Tool1");  // under the closed area's cloud
    Place(2, "Tool1");   // plain, under the cloud too: nothing to subtract
    EXPECT_EQ(Census()->WebbedItemsCount(), 1);

    saveController->Document().BoardSave().GetOrElse(nullptr)->SetAreasOpened(2);
    EXPECT_EQ(Census()->WebbedItemsCount(), 2) << "the area is open";
}

TEST_F(BoardAnalyticsTest, EnergyAndCreatorsAreCountedOnTheBoardsAndInTheBackpack) {
    Place(30, "Energy3");
    Place(31, "Creator1");
    Place(32, "Creator2");
    auto stored = std::make_shared<ItemDataVariables>();
    stored->itemDataName = "energy3";
    // The second entry is an empty record, as an unused backpack slot would be, and must add
    // nothing. The total of 2 is one item on the board and one in the backpack.
    backpack->BackpackItems() = {stored, std::make_shared<ItemDataVariables>()};

    const auto census = Census();

    EXPECT_EQ(census->EnergyItem3Count(), 2) << "ids compared ignoring case";
    EXPECT_EQ(census->EnergyItem1Count(), 0);
    EXPECT_EQ(census->StarLevelCreatorsCount(), 1) << "a disabled star level does not count";
}

// Going into pause (true) sends nothing, and after Dispose a resume sends nothing either, so the
// total stays at 2.
TEST_F(BoardAnalyticsTest, TheCensusGoesOutAtStartAndOnEveryResumeOnly) {
    controller->Initialize();
    EXPECT_EQ(analytics->EventsOf<IBoardDataAnalyticsEvent>().size(), 1U);
    pause->changed.Invoke(true);
    EXPECT_EQ(analytics->EventsOf<IBoardDataAnalyticsEvent>().size(), 1U);
    pause->changed.Invoke(false);
    EXPECT_EQ(analytics->EventsOf<IBoardDataAnalyticsEvent>().size(), 2U);

    controller->Dispose();
    pause->changed.Invoke(false);
    EXPECT_EQ(analytics->EventsOf<IBoardDataAnalyticsEvent>().size(), 2U);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
