/*
 * Checks which entries of the command list run at a start, which index is stored afterwards, and
 * when the final conversion callback is called. The choice depends on two preferences, the saved
 * version and the migration index, and on whether older keys show an existing player. Most tests
 * replace the steps with recorders that note their own number, and each simulated start builds a
 * new controller, so only the preferences carry over from one start to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MigrationTestSupport.h"
#include "Quillmoor/Migration/MigrationCommandFactory.h"
#include "Quillmoor/Migration/MigrationController.h"

namespace Tarnwick::Quillmoor::Migration {
namespace {

using Tests::PrefsTest;

// A list entry that records that it ran, or fails.
class RecordingStep final : public IMigrationCommand<> {
public:
    // Holds the list by reference, so the vector must live as long as the step may run.
    RecordingStep(int index, std::vector<int>& ran, bool fails = false)
        : index_(index), ran_(ran), fails_(fails) {}
    void Execute() override {
        // Throws before recording, so a broken step never appears among those that ran.
        if (fails_) {
            throw std::runtime_error("step broke");
        }
        ran_.push_back(index_);
    }

private:
    int index_;
    std::vector<int>& ran_;
    bool fails_;
};

class MigrationControllerTest : public PrefsTest {
protected:
    // Runs the twelve-entry list once, as one start of the game does.
    std::vector<int> Start() {
        std::vector<int> ran;
        auto list = std::make_shared<MigrationCommandList>();
        for (int i = 0; i < 12; ++i) {
            list->push_back(std::make_shared<RecordingStep>(i, ran));
        }
        // The second argument is the conversion that follows the steps; here it only counts its
        // calls.
        MigrationController controller(list, [this] { ++conversions_; });
        controller.ExecuteMigrations();
        return ran;
    }

    // The entries expected when a start resumes at `first`: From(7) is 7 to 11, From(0) the whole
    // list, From(12) nothing.
    static std::vector<int> From(int first) {
        std::vector<int> steps;
        for (int i = first; i < 12; ++i) {
            steps.push_back(i);
        }
        return steps;
    }

    // Adds up over all starts of one test.
    int conversions_ = 0;
};

TEST_F(MigrationControllerTest, ANewInstallRunsNoStepAndRemembersTheWholeList) {
    // With no keys at all there is nothing old to migrate, so the steps are skipped, but the
    // stored index moves to 12 and the conversion still runs.
    EXPECT_TRUE(Start().empty());
    EXPECT_EQ(Int("MigrationIndex"), 12);
    EXPECT_EQ(conversions_, 1);
    EXPECT_TRUE(Start().empty());
}

TEST_F(MigrationControllerTest, WhichStepsRunFollowsTheVersionAndTheStoredIndex) {
    struct Case {
        std::string name;
        const char* version;  // nullptr: no key
        // Plants an energy value, the trace by which a player from before the version key is told
        // apart from a new install.
        bool legacyEnergy;
        int index;  // -1: no key
        std::vector<int> ran;
        int storedIndex;
    };
    // The version decides first: below 0.16.0 the stored index is ignored and the list runs from
    // 0, even at index 12. "0.16" counts as lower than "0.16.0". Otherwise the index decides: 7
    // runs 7 to 11, 15 runs nothing and stays 15, and -3 starts over.
    const std::vector<Case> cases = {
        {"an old release is reset once", "0.15.3", false, 12, From(0), 12},
        {"two parts are below three", "0.16", false, 12, From(0), 12},
        {"a current release resumes", "0.16.0", false, 7, From(7), 12},
        {"a current release without index", "0.16.0", false, -1, {}, 12},
        {"an early release without version", nullptr, true, -1, From(0), 12},
        {"an index past the list", "1.2.0", false, 15, {}, 15},
        {"a broken index starts over", "1.2.0", false, -3, From(0), 12},
        {"text that is no version", "abc", false, 12, {}, 12},
    };
    for (const Case& c : cases) {
        // Empties the preferences between cases; otherwise a version or index from the previous
        // row would leak into the next.
        Platform::Engine::PlayerPrefs::DeleteAll();
        if (c.version) {
            Set("app_save_version", c.version);
        }
        if (c.legacyEnergy) {
            Set("energy", 5);
        }
        // Only -1 means that no key is written, which lets -3 be stored as a real but broken
        // index.
        if (c.index != -1) {
            Set("MigrationIndex", c.index);
        }
        EXPECT_EQ(Start(), c.ran) << c.name;
        EXPECT_EQ(Int("MigrationIndex"), c.storedIndex) << c.name;
    }
}

TEST_F(MigrationControllerTest, AResetCandidateRunsTheListOnlyAtItsFirstStart) {
    Set("app_save_version", "0.15.3");
    Set("MigrationIndex", 12);
    EXPECT_EQ(Start(), From(0));
    // The test leaves the version alone between the starts, so this shows that the reset happens
    // once and not at every start with an old version.
    EXPECT_TRUE(Start().empty());
    EXPECT_EQ(Int("MigrationIndex"), 12);
    EXPECT_EQ(conversions_, 2);
}

TEST_F(MigrationControllerTest, TextThatIsNoVersionIsAWarningNotAFailure) {
    Set("app_save_version", "abc");
    Set("MigrationIndex", 3);
    // An unreadable version does not trigger the reset; the stored index 3 is used as usual.
    EXPECT_EQ(Start(), From(3));
    EXPECT_EQ(Warnings("\"abc\""), 1);
    EXPECT_EQ(conversions_, 1);
}

TEST_F(MigrationControllerTest, AFailingStepIsRememberedAndTheConversionSkipped) {
    // An explicit index makes this an existing player whose list begins at 0; without the key the
    // start would be judged by other traces.
    Set("MigrationIndex", 0);
    Set("savedgame", R"([{"itemDataName":"Backpack1"},{"itemDataName":"Backpack1"}])");
    Set("energy", 5);
    Set("max_energy", 40);
    Set("gifts", "egg_pink");
    // The shipped steps 0 to 3, then one that breaks, then the rest.
    auto list = MigrationCommandFactory().Create();
    std::vector<int> ran;
    (*list)[4] = std::make_shared<RecordingStep>(4, ran, true);
    (*list)[5] = std::make_shared<RecordingStep>(5, ran);
    MigrationController controller(list, [this] { ++conversions_; });

    // The controller catches the exception of the step and logs it, so a failed migration does not
    // end the start.
    EXPECT_NO_THROW(controller.ExecuteMigrations());

    // Results of steps 1, 2 and 3: the second backpack is emptied, the energy is raised to 40, the
    // gift is renamed. They stay in place although step 4 fails.
    EXPECT_EQ(Json("savedgame"), R"([{"itemDataName":"Backpack1"},{}])");
    EXPECT_EQ(Int("energy"), 40);
    EXPECT_EQ(Text("gifts"), "PinkEgg1");
    EXPECT_TRUE(ran.empty());
    // The index of the failed step itself is stored, not the one after it, so the next start tries
    // it again.
    EXPECT_EQ(Int("MigrationIndex"), 4);
    EXPECT_EQ(Errors("Migration command failed on index 4"), 1);
    EXPECT_EQ(conversions_, 0);

    // The next start resumes at the broken step.
    (*list)[4] = std::make_shared<RecordingStep>(4, ran);
    // The controller shares the list with the test and therefore sees the repaired entry. Steps 6
    // to 11 run as well but record nothing.
    controller.ExecuteMigrations();
    EXPECT_EQ(ran, (std::vector<int>{4, 5}));
    EXPECT_EQ(Int("MigrationIndex"), 12);
    EXPECT_EQ(conversions_, 1);
}

TEST(MigrationCommandFactoryTest, TheListHasTwelveEntriesAndTheFirstChangesNothing) {
    const auto list = MigrationCommandFactory().Create();
    // Fatal, since the next line indexes the list. The helpers above assume the same length of
    // twelve.
    ASSERT_EQ(list->size(), 12u);
    EXPECT_NO_THROW((*list)[0]->Execute());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Migration
