/*
 * Checks when ItemManager opens a board area, when it refuses, and what an opening changes: the
 * stored level, the cell locks, the tile, boxes, sounds, analytics and the board switcher. Most
 * tests set the save first, call SetUpBoard with the area rows, then GenerateAreas, and only then
 * act on the manager. The last two tests instead let container injection of an AreaGenerator do
 * the wiring. Results are read from the shared save and from the recorders in the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardAreasFixture.h"
#include "Platform/Engine/Log.h"
#include "Quillmoor/Board/AreaTile.h"
#include "Quillmoor/Board/IBoardSwitchingController.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

// Reports no item as a locked switcher and only counts lock updates, so a test can tell whether an
// unlock reached the last collaborator, and how often.
class CountingBoardSwitching final : public IBoardSwitchingController {
public:
    void SetupBoardSwitchingItems() override {}
    [[nodiscard]] bool IsItemLockedBoardSwitcher(const Item& /*item*/) const override { return false; }
    void TryUnlockBoardSwitcher() override {}
    void TryUpdateActiveBoardSwitcherLock() override { ++lockUpdates; }
    int lockUpdates = 0;
};

// Board 0's shipped areas: columns 4-5 rows 0-4, columns 4-5 rows 5-8, column 6 rows 2-8.
std::vector<AreaDataConfig> ShippedBoardZeroAreas() {
    // The last two numbers of a row are its area level and the player level it needs: {4, 5, 2, 4,
    // 2, 3} is area 2, open to players from level 3.
    return {{4, 0, 2, 5, 1, 1}, {4, 5, 2, 4, 2, 3}, {6, 2, 1, 7, 3, 5}};
}

class AreaUnlockTest : public BoardAreasFixture {
protected:
    void SetUp() override {
        BoardAreasFixture::SetUp();
        // The base SetUp creates the manager, so the counter can be attached only after it.
        manager->boardSwitchingController = switching;
    }

    std::shared_ptr<CountingBoardSwitching> switching = std::make_shared<CountingBoardSwitching>();
};

struct RefusedUnlock {
    const char* name;
    int32_t areaLevel;
    int32_t playerLevel;
};

class RefusedUnlockTest : public AreaUnlockTest, public ::testing::WithParamInterface<RefusedUnlock> {};

// Area 1 is already open, so area 2 is the lowest locked one. A refusal must leave no trace in
// save, sounds, analytics or locks, yet it still drops the selection.
TEST_P(RefusedUnlockTest, OnlyClearsTheSelection) {
    const auto& param = GetParam();
    board->SetAreasOpened(1);
    general->SetLevel(param.playerLevel);
    SetUpBoard(ShippedBoardZeroAreas());
    GenerateAreas();
    manager->selected = &Put(0, 0, "Tool1");
    // Counted after the set-up, so that only writes made by UnlockArea can change the number.
    const int writes = saveController->Writes();

    manager->UnlockArea(param.areaLevel);

    EXPECT_EQ(manager->selected, nullptr);
    EXPECT_EQ(board->AreasOpened(), 1);
    EXPECT_EQ(saveController->Writes(), writes);
    EXPECT_TRUE(ReportedLevels<IBoardAreaUnlockedAnalyticsEvent>(*analytics).empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(switching->lockUpdates, 0);
    EXPECT_TRUE(Cell(4, 5).locked);
    EXPECT_TRUE(Cell(6, 2).locked);
}

// Each case breaks one condition. Area 1 is open already; area 3 has its level met (10 against 5)
// but area 2 comes first; area 2 needs player level 3 and gets 2; area 9 has no row. The names
// become part of the test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(AreaUnlock, RefusedUnlockTest,
                         ::testing::Values(RefusedUnlock{"AlreadyOpen", 1, 10},
                                           RefusedUnlock{"NotTheLowest", 3, 10},
                                           RefusedUnlock{"BelowItsUnlockLevel", 2, 2},
                                           RefusedUnlock{"NoSuchArea", 9, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AreaUnlockTest, OpeningTheLowestStoresItsLevelEvenAcrossAGap) {
    board->SetAreasOpened(3);
    general->SetLevel(5);
    // Area levels 3 and 5 leave out 4. With 3 opened, 5 is the lowest locked level, and the save
    // must then hold 5, not 3 + 1.
    SetUpBoard({{4, 0, 2, 5, 3, 1}, {6, 2, 1, 7, 5, 5}});
    GenerateAreas();
    // A box whose only way out is through the area: every other neighbour is webbed.
    Item& boxed = Put(5, 5, "Plant2", true);
    // A cell has eight neighbours. These five are webbed, and the other three, (6, 4), (6, 5) and
    // (6, 6), lie in the locked area.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{4, 4}, {5, 4}, {4, 5}, {4, 6}, {5, 6}}) {
        Put(x, y, "Tool1", false, true);
    }
    // Put triggers no board reaction, so the reveal pass is run by hand. The assertion after it
    // proves that the box was still closed before the unlock.
    manager->UpdateBoxReveals();
    ASSERT_TRUE(Boxed(boxed));

    manager->UnlockArea(5);

    EXPECT_EQ(board->AreasOpened(), 5);
    for (int y = 2; y < 9; ++y) {
        EXPECT_FALSE(Cell(6, y).locked) << "row " << y;
    }
    EXPECT_EQ(sounds, std::vector<int>{10});
    EXPECT_EQ(ReportedLevels<IBoardAreaUnlockedAnalyticsEvent>(*analytics), std::vector<int32_t>{5});
    EXPECT_FALSE(Boxed(boxed));
    EXPECT_EQ(switching->lockUpdates, 1);
    EXPECT_FALSE(AreaGenerator::instance->FindTile(5)->GetGameObject().ActiveSelf());
}

TEST_F(AreaUnlockTest, WithoutItsTileTheUnlockIsLoggedAndGoesOn) {
    board->SetAreasOpened(3);
    general->SetLevel(5);
    SetUpBoard({{4, 0, 2, 5, 3, 1}, {6, 2, 1, 7, 5, 5}});
    // GenerateAreas is not called here, so there is no tile for area 5. One cell is locked by hand
    // to show that the unlock still releases cells after the exception is logged.
    Cell(6, 4).locked = true;

    manager->UnlockArea(5);

    EXPECT_EQ(
        Logs().Count(Platform::Engine::LogType::Exception, "Couldn't find area with given areaLevel: (5)"),
        1);
    EXPECT_EQ(board->AreasOpened(), 5);
    EXPECT_FALSE(Cell(6, 4).locked);
    EXPECT_EQ(ReportedLevels<IBoardAreaUnlockedAnalyticsEvent>(*analytics), std::vector<int32_t>{5});
    EXPECT_EQ(switching->lockUpdates, 1);
}

TEST_F(AreaUnlockTest, LockPassLocksCellsOfLockedAreasAndFlagsOnlyTheLowest) {
    board->SetAreasOpened(1);
    SetUpBoard(ShippedBoardZeroAreas());

    auto& generator = GenerateAreas();

    // Cells at the edges are probed: (6, 1) is one row above area 3 and (3, 0) one column left of
    // area 1, so an area drawn one cell too large would show.
    EXPECT_FALSE(Cell(4, 0).locked);
    EXPECT_FALSE(Cell(5, 4).locked);
    EXPECT_TRUE(Cell(4, 5).locked);
    EXPECT_TRUE(Cell(5, 8).locked);
    EXPECT_TRUE(Cell(6, 2).locked);
    EXPECT_FALSE(Cell(6, 1).locked);
    EXPECT_FALSE(Cell(3, 0).locked);
    EXPECT_FALSE(generator.FindTile(1)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(generator.FindTile(2)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(generator.FindTile(3)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(generator.FindTile(1)->isLowestLockedArea);
    EXPECT_TRUE(generator.FindTile(2)->isLowestLockedArea);
    EXPECT_FALSE(generator.FindTile(3)->isLowestLockedArea);
}

TEST_F(AreaUnlockTest, OfTwoEqualSmallestLevelsTheFirstRowIsTheLowest) {
    // The fixture starts with 0 opened, so all three rows are locked. Levels 4, 2, 2 make a tie at
    // 2, and the start column tells which row won.
    SetUpBoard({{0, 0, 1, 1, 4, 1}, {1, 0, 1, 1, 2, 1}, {2, 0, 1, 1, 2, 1}});

    const auto lowest = manager->LowestLocked().GetOrElse(nullptr);

    ASSERT_NE(lowest, nullptr);
    EXPECT_EQ(lowest->StartX(), 1);
}

TEST_F(AreaUnlockTest, WithoutAreaRowsNothingIsLockedAndNothingOpens) {
    SetUpBoard({});
    auto& generator = GenerateAreas();
    manager->selected = &Put(0, 0, "Tool1");

    // No row matches, so this takes the refusal path: the selection is cleared and the opened
    // level stays 0.
    manager->UnlockArea(0);

    EXPECT_TRUE(generator.areaObjects.empty());
    EXPECT_EQ(boards->Boards[0]->AreasParent->ChildCount(), 0);
    EXPECT_EQ(boards->Boards[0]->CloudsParent->ChildCount(), 0);
    for (Item* cell : boards->GetItems()) {
        EXPECT_FALSE(cell->locked);
    }
    EXPECT_EQ(manager->selected, nullptr);
    EXPECT_EQ(board->AreasOpened(), 0);
    EXPECT_FALSE(manager->LowestLocked().HasValue());
}

// Kept as the game has always done it: without a board save the lock test counts -1 opened, the lowest 0.
TEST_F(AreaUnlockTest, WithoutABoardSaveEveryAreaIsLockedButTheLowestIsAboveZero) {
    // A document that never had a board part.
    save = std::make_shared<GameSave::PlayerSave>();
    save->SetGeneralSave(general);
    // SetUpBoard passes on whatever controller the fixture holds at that moment, so the
    // replacement has to come before it.
    saveController = std::make_shared<MemorySaveController>(save);
    SetUpBoard({{0, 0, 1, 1, 0, 1}, {1, 0, 1, 1, 1, 1}});

    // Level 0 is above -1 and so counts as locked, but it is not above 0, so the search for the
    // lowest passes it over and finds level 1.
    EXPECT_TRUE(manager->IsAreaLocked(AreaDataConfig(0, 0, 1, 1, 0, 1)));
    const auto lowest = manager->LowestLocked().GetOrElse(nullptr);
    ASSERT_NE(lowest, nullptr);
    EXPECT_EQ(lowest->AreaLevel(), 1);
}

TEST_F(AreaUnlockTest, FirstStartOpensAreaZeroWhenTheInitialSaveIsBelowIt) {
    // With -1 stored, area 0 is above the opened level and can be the lowest locked one. The
    // fixture's player level 1 meets its unlock level.
    board->SetAreasOpened(-1);
    SetUpBoard({{0, 0, 1, 1, 0, 1}, {1, 0, 1, 1, 1, 3}});

    manager->UnlockArea(0);

    EXPECT_EQ(board->AreasOpened(), 0);
}

TEST_F(AreaUnlockTest, ALevelUpReportsTheFirstRowItMakesOpenableAndOpensNothing) {
    board->SetAreasOpened(1);
    general->SetLevel(3);
    // Areas 2 and 3 both become openable at player level 4, but only the first row is reported.
    // The later level-up to 6 adds no further report.
    SetUpBoard({{4, 0, 2, 5, 1, 1}, {4, 5, 2, 4, 2, 4}, {6, 2, 1, 7, 3, 4}});
    manager->SubscribeAreasToLevelUp();

    general->SetLevel(4);
    level->LevelUp().Invoke(4);
    level->LevelUp().Invoke(6);

    EXPECT_EQ(ReportedLevels<IBoardAreaUnlockableAnalyticsEvent>(*analytics), std::vector<int32_t>{2});
    EXPECT_EQ(board->AreasOpened(), 1);
}

TEST_F(AreaUnlockTest, TheContextInjectionWiresTheAreasAndMakesTheTiles) {
    board->SetAreasOpened(1);
    SetUpBoard({{4, 0, 2, 5, 1, 1}, {4, 5, 2, 4, 2, 4}});
    // Both collaborators are cleared so that the reports and counts below can only come from those
    // bound in the container.
    manager->boardAnalyticsController = nullptr;
    manager->boardSwitchingController = nullptr;
    container->Bind<IBoardAnalyticsController>().FromInstance(boardAnalytics);
    container->Bind<IBoardSwitchingController>().FromInstance(switching);
    auto& generator =
        Platform::Engine::GameObject::Create("AreaGenerator", &Root())->AddComponent<AreaGenerator>();

    // Injection alone replaces the calls to Setup, CreateAreaObjects and SubscribeAreasToLevelUp:
    // tiles, cell locks and the level-up subscription are all checked afterwards.
    container->Inject(generator);

    EXPECT_EQ(generator.areaObjects.size(), 2U);
    EXPECT_TRUE(Cell(4, 5).locked);
    level->LevelUp().Invoke(4);
    EXPECT_EQ(ReportedLevels<IBoardAreaUnlockableAnalyticsEvent>(*analytics), std::vector<int32_t>{2});
    // Raising the event does not change the save, so the level is stored as well before area 2,
    // which needs level 4, can open.
    general->SetLevel(4);
    manager->UnlockArea(2);
    EXPECT_EQ(switching->lockUpdates, 1);
    EXPECT_EQ(sounds, std::vector<int>{10});
}

TEST_F(AreaUnlockTest, AreaRowsBoundInTheContextReachABoardSetUpWithoutThem) {
    board->SetAreasOpened(0);
    SetUpBoard({});
    // Two bindings of the same interface are both collected, not replaced by the last one. They
    // must be in place before the generator is injected.
    container->Bind<IAreaDataConfig>().FromInstance(std::make_shared<AreaDataConfig>(4, 0, 2, 5, 1, 1));
    container->Bind<IAreaDataConfig>().FromInstance(std::make_shared<AreaDataConfig>(6, 2, 1, 7, 2, 5));
    auto& generator =
        Platform::Engine::GameObject::Create("AreaGenerator", &Root())->AddComponent<AreaGenerator>();

    container->Inject(generator);

    EXPECT_EQ(generator.areaObjects.size(), 2U);
    EXPECT_TRUE(Cell(4, 0).locked);
    EXPECT_TRUE(Cell(6, 8).locked);
    ASSERT_TRUE(manager->LowestLocked().HasValue());
    EXPECT_EQ(manager->LowestLocked().GetOrElse(nullptr)->AreaLevel(), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
