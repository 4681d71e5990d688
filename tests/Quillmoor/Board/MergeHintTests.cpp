/*
 * Checks the merge hint: after a wait with no board change, one mergeable pair glows. Tests place
 * items on the fixture's board, announce a change with BoardChangedInAnyWay, step time forward and
 * read the glowing cells back from the presenters. That announcement restarts the wait, so placing
 * an item is not enough to get a hint. Pair choice is also tested directly, through
 * GetMatchForHint and GetMatchList, with no time passing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "MergeTestSupport.h"
#include "Platform/Engine/Time.h"
#include "Quillmoor/Items/ItemPresenter.h"
#include "Support/ItemViewProbe.h"

namespace Tarnwick::Quillmoor::Board::Testing {
namespace {

class MergeHintTest : public MergeBoardFixture {
protected:
    // Runs the hint's frame step for `seconds` of unscaled time in 16 ms frames.
    void Idle(double seconds) {
        // Rounds up to whole frames: 1.3 s gives 82 steps (1.312 s) and 1.4 s gives 88 (1.408 s).
        // The tests therefore pin the wait between those two times.
        for (double t = 0; t < seconds; t += 0.016) {
            Manager().MergeHintStep(0.016F);
        }
    }

    [[nodiscard]] std::set<int32_t> Highlighted() const {
        std::set<int32_t> cells;
        // Both boards are scanned, 63 cells each, so a glow on the wrong board would show up too.
        for (int32_t i = 0; i < 126; ++i) {
            if (Cell(i).Presenter != nullptr &&
                Platform::Testing::ItemViewProbe{*Cell(i).Presenter}.MergeHint()) {
                cells.insert(i);
            }
        }
        return cells;
    }
};

TEST_F(MergeHintTest, NothingGlowsWithinTheWaitThenOnePairUntilTheNextChange) {
    Place(0, "Tool1");
    Place(1, "Tool1");
    Manager().BoardChangedInAnyWay();

    Idle(1.3);
    EXPECT_TRUE(Highlighted().empty());

    // Seven more frames bring the total to 1.424 s, just past the wait.
    Idle(0.1);
    EXPECT_EQ(Highlighted(), (std::set<int32_t>{0, 1}));

    Idle(10);
    EXPECT_EQ(Highlighted(), (std::set<int32_t>{0, 1}));

    // A board change must clear the glow and the stored pair at once, without a frame step in
    // between.
    Manager().BoardChangedInAnyWay();
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_TRUE(Manager().matchableItems.empty());
}

TEST_F(MergeHintTest, APairThatFreesAWebbedItemBeatsLowerFreePairs) {
    Place(0, "Tool2");
    Place(1, "Tool2");
    Place(3, "Tool2");
    Place(4, "Tool2");
    Place(20, "Tool5").ItemData()->itemDataVariables->webbed = true;
    // Cells 20 and 30 are not neighbours, so a hinted pair may lie apart.
    Place(30, "Tool5");

    const auto best = Manager().GetMatchForHint();

    ASSERT_EQ(best.size(), 2U);
    // Both scores fit minus the sum of the two levels: -(2 + 2) = -4 for the free pair, and -(5 +
    // 5) = -10 raised by 10000 for the pair with a webbed item.
    EXPECT_EQ(ItemManager::MatchHintEvaluation(best), 9990);
    EXPECT_EQ(ItemManager::MatchHintEvaluation({&Cell(0), &Cell(1)}), -4);
    std::set<int32_t> cells;
    for (auto* cell : best) {
        cells.insert(Manager().GlobalIndexOf(*cell));
    }
    EXPECT_EQ(cells, (std::set<int32_t>{20, 30}));
}

TEST_F(MergeHintTest, AmongFreePairsTheLowerLevelsWin) {
    Place(0, "Tool3");
    Place(1, "Tool3");
    Place(40, "Cleaning1");
    Place(41, "Cleaning1");

    const auto best = Manager().GetMatchForHint();

    ASSERT_EQ(best.size(), 2U);
    EXPECT_EQ(best[0]->ItemData()->GetId(), "Cleaning1");
    EXPECT_EQ(best[1]->ItemData()->GetId(), "Cleaning1");
}

TEST_F(MergeHintTest, PairsListTheTargetFirstAndComeInBothOrders) {
    Place(0, "Tool1");
    Place(1, "Tool1");

    const auto pairs = Manager().GetMatchList();

    ASSERT_EQ(pairs.size(), 2U);
    // Dragging cell 0 onto cell 1 is listed as {1, 0}, since the target comes first.
    EXPECT_EQ(pairs[0], (std::vector<Item*>{&Cell(1), &Cell(0)}));
    EXPECT_EQ(pairs[1], (std::vector<Item*>{&Cell(0), &Cell(1)}));
}

TEST_F(MergeHintTest, PairsThePlayerCannotOrShouldNotMergeAreNeverHinted) {
    // Apart from the wildcard case, each arrangement is a pair of Tool1 that would be hinted but
    // for one obstacle. The wildcard pair does merge when dropped, yet is still not hinted.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"locked", [this] { Place(0, "Tool1").locked = true, Place(1, "Tool1"); }},
        {"untouchable in a tutorial", [this] { Place(0, "Tool1").touchingLock = true, Place(1, "Tool1"); }},
        {"bubbled",
         [this] { Place(0, "Tool1").ItemData()->itemDataVariables->bubble = true, Place(1, "Tool1"); }},
        {"boxed",
         [this] { Place(0, "Tool1").ItemData()->itemDataVariables->boxed = true, Place(1, "Tool1"); }},
        {"both webbed",
         [this] {
             Place(0, "Tool1").ItemData()->itemDataVariables->webbed = true;
             Place(1, "Tool1").ItemData()->itemDataVariables->webbed = true;
         }},
        {"check-marked",
         [this] {
             Place(0, "Tool1").Presenter->SetReadyForTask(true);
             Place(1, "Tool1");
         }},
        {"on the other board", [this] { Place(63, "Tool1"), Place(64, "Tool1"); }},
        {"special merges", [this] { Place(0, "Wild1"), Place(1, "Tool1"); }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        Manager().ClearBoard();
        arrange();
        EXPECT_TRUE(Manager().GetMatchForHint().empty());
    }
}

TEST_F(MergeHintTest, WithoutAPairNoNewSearchRunsUntilTheBoardChanges) {
    Place(0, "Tool1");
    Manager().BoardChangedInAnyWay();
    // The search after the wait finds nothing here, and that result must hold until the next
    // announced change.
    Idle(2);
    EXPECT_TRUE(Highlighted().empty());

    // A pair appears without a board change: it stays unhinted.
    Place(1, "Tool1");
    Idle(5);
    EXPECT_TRUE(Highlighted().empty());

    Manager().BoardChangedInAnyWay();
    Idle(1.4);
    EXPECT_EQ(Highlighted(), (std::set<int32_t>{0, 1}));
}

// A guided merge that starts after the hint chose its pair: the hint moves to the pair the tutorial allows.
TEST_F(MergeHintTest, APairMadeUntouchableGivesWayToTheTouchablePair) {
    Place(0, "Cleaning1");
    Place(1, "Cleaning1");
    Place(40, "Tool3");
    Place(41, "Tool3");
    Manager().BoardChangedInAnyWay();
    Idle(1.4);
    ASSERT_EQ(Highlighted(), (std::set<int32_t>{0, 1}));

    // The flags are set without announcing a board change, so the hint itself has to notice that
    // its pair became untouchable.
    for (int32_t i = 0; i < 63; ++i) {
        Cell(i).touchingLock = i != 40 && i != 41;
    }
    // The replacement pair gets a full wait of its own: nothing after 82 frames, then cells 40 and
    // 41 by frame 95 (1.52 s).
    Idle(1.3);
    EXPECT_TRUE(Highlighted().empty());
    Idle(0.2);
    EXPECT_EQ(Highlighted(), (std::set<int32_t>{40, 41}));
}

TEST_F(MergeHintTest, TheWaitRunsOnUnscaledFrameTime) {
    Place(0, "Tool1");
    Place(1, "Tool1");
    Manager().BoardChangedInAnyWay();
    Platform::Engine::Time::SetTimeScale(0.0F);

    RunFrames(100);  // 1.6 s of 16 ms frames, game time stopped

    // Game time is started again before the check, so the stopped clock does not outlast the test.
    Platform::Engine::Time::SetTimeScale(1.0F);
    EXPECT_EQ(Highlighted(), (std::set<int32_t>{0, 1}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Testing
