/*
 * Loads the review settings from inline JSON documents through the installer's loader and checks
 * what comes out, field by field. Loaded writes the document before it builds the container, and
 * both tests go through it. A field left out of a row, or a table with no row, falls back to
 * built-in defaults.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/LogCapture.h"
#include "Platform/Di/Container.h"
#include "Quillmoor/InAppReview/IInAppReviewConfig.h"
#include "Quillmoor/InAppReview/InAppReviewInstaller.h"
#include "Support/GameConfigFixture.h"

namespace Tarnwick::Quillmoor::InAppReview {
namespace {

class InAppReviewConfigTest : public Platform::Testing::GameConfigFixture {
protected:
    std::shared_ptr<IInAppReviewConfig> Loaded(const std::string& document) {
        WriteDocument(document);
        auto container = NewContainer();
        Platform::Di::InjectContext context;
        context.container = container.get();
        return InAppReviewInstaller::LoadInAppReviewFlowSettings(context);
    }
};

TEST_F(InAppReviewConfigTest, ARowKeepsTheDefaultsOfWhatItLeavesOut) {
    const auto config =
        Loaded(R"({"InAppReviewConfig":[{"TaskCompletionTriggers":["BramBakes3"],"MaxFlowCount":3}]})");
    EXPECT_EQ(config->TaskCompletionTriggers(), std::vector<std::string>{"BramBakes3"});
    EXPECT_EQ(config->MaxFlowCount(), 3);
    EXPECT_EQ(config->LevelUpTriggerLevel(), 9);
    EXPECT_EQ(config->MinEnergyToShow(), 10);
    // Ticks are compared so the check is exact: the short cooldown is 432000 s, which is 5 days,
    // and the long one is 1210000 s, which is 14 days and 400 s.
    EXPECT_EQ(config->ShortCooldown().Ticks(), 432000 * Platform::TimeSpan::TicksPerSecond);
    EXPECT_EQ(config->LongCooldown().Ticks(), 1210000 * Platform::TimeSpan::TicksPerSecond);
}

TEST_F(InAppReviewConfigTest, WithoutTheTableOrARowTheDefaultsServe) {
    for (const char* document : {R"({})", R"({"InAppReviewConfig":[]})"}) {
        // Created before the load and anew for each document, so it holds the messages of that one
        // load.
        const CommonTests::LogCapture logs;
        const auto config = Loaded(document);
        EXPECT_TRUE(config->TaskCompletionTriggers().empty()) << document;
        EXPECT_EQ(config->LevelUpTriggerLevel(), 9) << document;
        EXPECT_EQ(config->MaxFlowCount(), 5) << document;
        EXPECT_FALSE(logs.Entries().empty()) << "the missing table is reported: " << document;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::InAppReview
